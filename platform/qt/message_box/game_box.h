// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;

namespace moko {

// Shows the game's message box (GAME OVER, CONGRATURATION!!) over `window`,
// with one OK button, and returns once the player has closed it, or at once
// when `closing` turns true because the player closed the game meanwhile.
//
// The box blocks the game by itself (no handler runs while it is open) rather
// than as a modal window: Qt ignores a close request to a window that a modal
// box blocks, and the player must be able to close the game at any time.
void showGameBox(QWidget* window, const QString& prompt, const QString& title, const bool& closing);

}  // namespace moko
