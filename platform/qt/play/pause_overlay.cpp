// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/play/pause_overlay.h"

#include "platform/qt/play/away_watch.h"
#include "platform/qt/play/game_phase.h"
#include "platform/qt/play/pause.h"
#include "screen/layout.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace moko {

PauseOverlay::PauseOverlay(QWidget& window, Pause& pause, const GamePhase& phase)
    : QWidget(&window), window_(window), pause_(pause), phase_(phase)
{
    setObjectName(QStringLiteral("pause"));
    setAccessibleName(word());
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(&pause_, &Pause::changed, this, &PauseOverlay::showWhenPaused);
    connect(&phase_, &GamePhase::changed, this, &PauseOverlay::showWhenPaused);
    // It follows the window's size (and takes its keys) through the window's events.
    window_.installEventFilter(this);
}

QString PauseOverlay::word() { return QCoreApplication::translate("Pause", "一時停止"); }

void PauseOverlay::showWhenPaused()
{
    const Phase now = phase_.phase();
    const bool show = pause_.held() && (now == Phase::Playing || now == Phase::EndBox);
    if (show == isVisible()) return;
    if (show) {
        setGeometry(window_.rect());
        raise();
    }
    setVisible(show);
}

void PauseOverlay::playerIsBack()
{
    pause_.release(Pause::Reason::ControllerGone);
    pause_.release(Pause::Reason::Player);
}

bool PauseOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_) return false;
    if (event->type() == QEvent::Resize) setGeometry(window_.rect());
    if (!isVisible() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) return false;
    if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) playerIsBack();
    return true;
}

void PauseOverlay::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    playerIsBack();
}

void PauseOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Dimmed in bands of a few dozen lines: Qt blends a taller fill on
    // threads it starts for that, and keeps them half a minute after.
    constexpr int band = 48;
    for (int y = 0; y < height(); y += band) {
        painter.fillRect(QRect(0, y, width(), std::min(band, height() - y)), QColor(0, 0, 0, 140));
    }
    // Under the time label and left of the indicator, in a band of the
    // scene above the pig, so that the time left stays readable.
    const int sceneWidth = layout::pixels(layout::window.width);
    const int sceneHeight = layout::pixels(layout::window.height);
    const int zoom = std::max(1, std::min(width() / sceneWidth, height() / sceneHeight));
    const QPoint origin((width() - sceneWidth * zoom) / 2, (height() - sceneHeight * zoom) / 2);
    QFont font = window_.font();
    font.setBold(true);
    font.setPixelSize(26 * zoom);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(origin + QPoint(0, 145 * zoom), QSize(200 * zoom, 45 * zoom)), Qt::AlignCenter, word());
}

AwayWatch& watchForPause(QWidget& window, Pause& pause, const GamePhase& phase)
{
    auto* away = new AwayWatch(window, pause);
    new PauseOverlay(window, pause, phase);
    return *away;
}

}  // namespace moko
