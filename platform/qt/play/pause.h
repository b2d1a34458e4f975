// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

namespace moko {

// Holds the game's clock while the player cannot play: the window is no
// longer the active one, or the controller in use was pulled out. Each reason
// is held and released on its own; the clock runs again once none is left,
// at once: the rules count only ticks, so the arrow's time left is the same
// whenever they come again.
//
// Away is held and released by AwayWatch as the window system reports the
// game's window active or not, or minimised.
//
// ControllerGone is held by whoever sees the controller in use pulled out
// mid-game, and released when the player is back at the controls: the next
// key pressed on the window or click on it (PauseOverlay takes either, and
// neither reaches the rules), or the next button pressed on a controller
// (its reader calls release, and does not hand that button to the rules).
// Plugging a controller back in does not release it by itself: the player
// may not be ready yet.
//
// Player is held by the player's own Pause key (or Escape in a window, or
// the menu's Pause) during a game, and released by the Pause key again, or
// like ControllerGone by the next key or click on the window.
//
// OwnWindow is held while any window of the game's own is open over it (the
// context menu, and whatever pauseWhileOpen watches): the player is busy
// there, as when away.
class Pause : public QObject {
    Q_OBJECT

public:
    enum class Reason { Away, ControllerGone, OwnWindow, Player };

    using QObject::QObject;

    void hold(Reason reason);
    void release(Reason reason);
    bool held() const { return reasons_ != 0; }
    bool heldFor(Reason reason) const { return (reasons_ & bit(reason)) != 0; }
    // One more, or one fewer, of the game's own windows open: OwnWindow is
    // held while any is.
    void windowOpened();
    void windowClosed();

signals:
    // The clock stops (true) or runs again (false).
    void changed(bool held);

private:
    static unsigned bit(Reason reason) { return 1u << static_cast<unsigned>(reason); }
    unsigned reasons_ = 0;
    int windowsOpen_ = 0;
};

}  // namespace moko
