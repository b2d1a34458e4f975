// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/sdl/pad_press.h"

#include "platform/qt/input/game_input.h"

namespace moko {

// Turns one press into a call on GameInput, reading the phase first: Start is passed on everywhere
// but on the help page, East only there. Arrows and South are handed over in every phase, for
// GameInput to answer.
void deliver(PadPress press, GameInput& game)
{
    const bool onHelp = game.phase().phase() == Phase::Help;
    switch (press) {
    case PadPress::Left: return game.pressArrow(Direction::Left);
    case PadPress::Up: return game.pressArrow(Direction::Up);
    case PadPress::Right: return game.pressArrow(Direction::Right);
    case PadPress::Down: return game.pressArrow(Direction::Down);
    case PadPress::South: return game.pressFocused();
    case PadPress::Start:
        if (!onHelp) game.pressStart();
        return;
    case PadPress::East:
        if (onHelp) game.goBack();
        return;
    }
}

}  // namespace moko
