// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/direction.h"
#include "platform/qt/play/game_phase.h"

namespace moko {

// What a player's other controls (a game controller) can do to the game, as
// the keyboard and the mouse would: the game's window implements it.
class GameInput {
public:
    virtual const GamePhase& phase() const = 0;
    // The game's window, or its message box, is the active window.
    virtual bool active() const = 0;
    // The direction's answer, as its arrow key gives it, during a game that
    // is not paused; elsewhere nothing.
    virtual void pressArrow(Direction direction) = 0;
    // The OK of an open message box, else the button that holds the keyboard.
    virtual void pressFocused() = 0;
    virtual void pressStart() = 0;
    // Back from the help page.
    virtual void goBack() = 0;

protected:
    ~GameInput() = default;
};

}  // namespace moko
