// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// The floor for the start-up benchmark: the least a Qt program can do to show
// what the game shows at its title. A window of the game's size, title and
// colour with the time label in the game's face and the two buttons, built the
// plainest way Qt allows, and nothing else: no pictures, no rules, no timer.
// With --tick it also runs the game's clock, a precise 50 ms timer that does
// nothing: the floor for the CPU of play. With --zoom N it is N times as
// large, its fonts too, as the game is at zoom N. With --paints as well, the
// tick repaints what a game without answers repaints, where and when it does:
// the indicator's box at each turn of its pulse and arrow, and the time
// label's at each new second; the floor of play's paints. With --full-screen
// it fills the screen, at the largest zoom the screen holds, in the middle.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype zoomAt = arguments.indexOf(QStringLiteral("--zoom"));
    int z = zoomAt >= 0 && zoomAt + 1 < arguments.size() ? std::max(1, arguments[zoomAt + 1].toInt()) : 1;
    const bool fullScreen = arguments.contains(QStringLiteral("--full-screen"));
    QPoint origin;
    if (fullScreen) {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        z = std::max(1, std::min(screen.width() / 261, screen.height() / 275));
        origin = QPoint((screen.width() - 261 * z) / 2, (screen.height() - 275 * z) / 2);
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("もこ-ぺりりん"));
    if (!fullScreen) window.setFixedSize(261 * z, 275 * z);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 255, 255));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12 * z);
    window.setFont(font);

    QLabel label(QStringLiteral("残り"), &window);
    QFont labelFont(QStringLiteral("IPAPGothic"));
    labelFont.setPixelSize(19 * z);
    labelFont.setBold(true);
    label.setFont(labelFont);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setGeometry(QRect(origin + QPoint(184, 112) * z, QSize(73, 25) * z));

    QPushButton aso(QStringLiteral("遊び方"), &window);
    aso.setGeometry(QRect(origin + QPoint(200, 208) * z, QSize(57, 25) * z));
    QPushButton start(QStringLiteral("START"), &window);
    start.setGeometry(QRect(origin + QPoint(200, 240) * z, QSize(57, 25) * z));
    start.setFocus();

    QTimer clock;
    int ticks = 0;
    const bool paints = arguments.contains(QStringLiteral("--paints"));
    if (arguments.contains(QStringLiteral("--tick"))) {
        clock.setTimerType(Qt::PreciseTimer);
        QObject::connect(&clock, &QTimer::timeout, [&] {
            if (!paints) return;
            ++ticks;
            // An attempt at score 0 lasts 36 ticks; the pulse turns at these.
            const int attempt = ticks % 36;
            if (attempt == 0 || attempt == 6 || attempt == 10 || attempt == 16 || attempt == 20 || attempt == 25) {
                window.repaint(QRect(origin + QPoint(208, 160) * z, QSize(33, 33) * z));
            }
            // The label's text stays: a new one would also post an update.
            if (ticks % 20 == 0) window.repaint(label.geometry());
        });
        clock.start(50);
    }

    if (fullScreen) {
        window.showFullScreen();
    } else {
        window.show();
    }
    return app.exec();
}
