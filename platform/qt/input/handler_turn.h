// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/input/input_hold.h"
#include "screen/element.h"

#include <QElapsedTimer>
#include <QEvent>  // what the hold keeps

#include <bitset>
#include <functional>

namespace moko {

// The rules' handlers, one at a time: an event that comes while one runs (a
// tick or a click while a message box is open) is dropped, as the box would
// block it. Inside a handler, a second move of the same picture is a slide,
// shown at the pig's pace; while it is shown the window is painted, keys and
// clicks wait until the handler is over, and the player may close the window,
// which ends the handler there.
class HandlerTurn {
public:
    // `paintNow` paints what the handler changed so far.
    explicit HandlerTurn(std::function<void()> paintNow) : paintNow_(std::move(paintNow)) {}

    void run(const std::function<void()>& handler);

    // The player closes the window: no handler runs again, and one that
    // waits ends at once.
    void close();
    // Read by a message box while it waits; ends the handler when set.
    const bool& closing() const { return closing_; }
    // Ends the handler if the window was closed while it waited.
    void endIfClosed() const;

    // A picture moved `distance` pixels.
    void moved(Element element, double distance);
    // Whether a slide is shown as it happens (on by default).
    void setSlidePacing(bool on) { slidePacing_ = on; }

private:
    void waitUntil(qint64 milliseconds);

    std::function<void()> paintNow_;
    bool busy_ = false;
    bool closing_ = false;
    std::bitset<elementCount> movedInHandler_;
    bool slidePacing_ = true;
    QElapsedTimer slideClock_;
    double slideDistance_ = 0;
    InputHold heldInput_;  // keys and clicks that come during a slide
};

}  // namespace moko
