// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/play/game_phase.h"

namespace moko {

// What a player's other controls (a game controller) can do to the game, as
// the keyboard and the mouse would: the game's window implements it.
class GameInput {
public:
    enum class Arrow { Left, Up, Right, Down };

    virtual const GamePhase& phase() const = 0;
    // The game's window, or its message box, is the active window.
    virtual bool active() const = 0;
    // As the arrow key would: to the widget that holds the keyboard.
    virtual void pressArrow(Arrow arrow) = 0;
    // The OK of an open message box, else the button that holds the keyboard.
    virtual void pressFocused() = 0;
    virtual void pressStart() = 0;
    // Back from the help page.
    virtual void goBack() = 0;

protected:
    ~GameInput() = default;
};

}  // namespace moko
