// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// Many whole games in one process, as quickly as the window ticks: the game's
// parts wired as the game wires them (menu, speed, sound switched off, records
// kept, keys), each game played by an arrow at random every few ticks until
// the time runs out, its GAME OVER box drawn and closed with Return. After the games listed
// it prints the resident memory, the objects under the window and the widgets
// alive, so that what grows with each finished game shows.
//   many_games [GAMES] [-platform offscreen|xcb]
// Settings, records and runtime folders are its own, removed at the end.
#include "platform/qt/dialogs/game_box.h"
#include "platform/qt/game_window.h"
#include "platform/qt/settings/game_settings.h"
#include "platform/qt/start_up/game_parts.h"
#include "platform/qt/start_up/play_fonts.h"
#include "platform/qt/text/game_fonts.h"
#include "tests/support/window_insides.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>

namespace {

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Closes each end box as a player does, once the box is on the screen and
// drawn: Return down on its OK, and up.
class BoxCloser : public moko::GameListener {
public:
    explicit BoxCloser(moko::GameWindow& window) : window_(window)
    {
        poll_.setInterval(1);
        QObject::connect(&poll_, &QTimer::timeout, &window_, [this] { closeWhenShown(); });
    }
    void heard(const moko::GameEvent& event) override
    {
        if (std::holds_alternative<moko::event::GameEnded>(event)) poll_.start();
    }
    int ended = 0;

private:
    void closeWhenShown()
    {
        auto* box = window_.findChild<moko::GameBox*>();
        if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
        poll_.stop();
        ++ended;
        box->repaint();
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QCoreApplication::sendEvent(box->okButton(), &key);
            QCoreApplication::processEvents();
        }
    }
    moko::GameWindow& window_;
    QTimer poll_;
};

bool listed(int game, int games) { return game <= 5 || game % 10 == 0 || game == games; }

}  // namespace

int main(int argc, char* argv[])
{
    const QTemporaryDir folders;
    if (!folders.isValid()) return 1;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, folders.filePath(QString::fromLatin1(name)).toLocal8Bit());
    QDir().mkpath(folders.filePath(QStringLiteral("XDG_RUNTIME_DIR")));
    QFile::setPermissions(folders.filePath(QStringLiteral("XDG_RUNTIME_DIR")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::stoi(argv[1]) : 100;

    moko::GameSettings settings;
    moko::GameWindow window{moko::GameFonts{}};
    moko::StartOptions options;
    options.noSound = true;
    moko::GameParts parts(window, settings, options);
    BoxCloser closer(window);
    window.addListener(closer);
    window.show();
    window.setFonts(moko::GameFonts::forTheTitle());
    moko::PlayFonts playFonts([&window] { window.setFonts(moko::GameFonts::forTheGame()); });
    window.addListener(playFonts);
    inside(window).setSlidePacing(false);
    QCoreApplication::processEvents();

    std::mt19937 pick(37);
    std::printf("game RSS_KiB objects_under_window widgets\n");
    std::printf("0 %ld %lld %lld\n", residentKiB(), static_cast<long long>(window.findChildren<QObject*>().size()),
                static_cast<long long>(QApplication::allWidgets().size()));
    for (int game = 1; game <= games; ++game) {
        window.pressStart();
        QCoreApplication::processEvents();
        for (int tick = 0; closer.ended < game; ++tick) {
            if (tick % 7 == 0) window.pressArrow(moko::directions[pick() % 4]);
            window.tick();
            QCoreApplication::processEvents();
        }
        parts.records().waitForReading();
        QCoreApplication::processEvents();
        if (listed(game, games))
            std::printf("%d %ld %lld %lld\n", game, residentKiB(),
                        static_cast<long long>(window.findChildren<QObject*>().size()),
                        static_cast<long long>(QApplication::allWidgets().size()));
        std::fflush(stdout);
    }
    return 0;
}
