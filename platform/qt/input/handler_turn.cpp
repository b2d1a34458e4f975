// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/input/handler_turn.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace moko {

namespace {

constexpr double slideSpeed = 300;  // pixels a second for a pig sliding down the trunk

// Thrown out of a handler when the player closes the window while it waits:
// the rest of the handler must not run.
struct WindowClosed {};

}  // namespace

void HandlerTurn::run(const std::function<void()>& handler)
{
    if (busy_ || closing_) return;
    busy_ = true;
    movedInHandler_.reset();
    slideClock_.invalidate();
    try {
        handler();
        paintNow_();
    } catch (const WindowClosed&) {
        // The window is gone; so is the rest of the handler.
    }
    busy_ = false;
    heldInput_.release(!closing_);
}

void HandlerTurn::close()
{
    if (busy_) closing_ = true;
}

void HandlerTurn::endIfClosed() const
{
    if (closing_) throw WindowClosed{};
}

void HandlerTurn::moved(Element element, double distance)
{
    const auto i = static_cast<std::size_t>(element);
    if (i >= movedInHandler_.size()) return;
    if (distance > 0 && movedInHandler_[i] && slidePacing_) {
        if (!slideClock_.isValid()) {
            slideClock_.start();
            slideDistance_ = 0;
        }
        slideDistance_ += distance;
        waitUntil(static_cast<qint64>(slideDistance_ * 1000 / slideSpeed));
    }
    movedInHandler_[i] = true;
}

// Paints and lets the window be closed meanwhile; keys and clicks wait until
// the handler is over, and ticks are dropped.
void HandlerTurn::waitUntil(qint64 milliseconds)
{
    const auto holding = heldInput_.hold();
    for (;;) {
        paintNow_();
        QCoreApplication::processEvents();
        endIfClosed();
        const qint64 left = milliseconds - slideClock_.elapsed();
        if (left <= 0) return;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 5)));
    }
}

}  // namespace moko
