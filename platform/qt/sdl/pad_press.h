// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

namespace moko {

class GameInput;

// What a controller's buttons mean to the game: the four arrows, and the
// buttons of the window that a player would otherwise press with the mouse.
enum class PadPress { Left, Up, Right, Down, South, Start, East };

// Does what `press` means in the game's present phase: an arrow is the
// rules' answer in a game, as the arrow key is; South presses the button that holds the
// keyboard, or the OK of an open message box; Start presses START away from
// the help page; East goes back from the help page. Elsewhere a button does
// nothing.
void deliver(PadPress press, GameInput& game);

}  // namespace moko
