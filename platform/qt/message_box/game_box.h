// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

class QFont;
class QString;
class QWidget;

namespace moko {

// Shows the game's message box (GAME OVER, CONGRATURATION!!) over `window`,
// with one OK button, and returns once the player has closed it, or at once
// when `closing` turns true because the player closed the game meanwhile.
// The prompt is drawn in `face` (the game's own, at the zoom shown); Enter,
// Space and Escape close it. It has no minimise or maximise button, and it
// stands over `window` as its transient.
//
// The box blocks the game by itself (no handler runs while it is open) rather
// than as a modal window to Qt: Qt ignores a close request to a window that a
// modal box blocks, and the player must be able to close the game at any time.
void showGameBox(QWidget* window, const QString& prompt, const QString& title, const QFont& face, const bool& closing);

}  // namespace moko
