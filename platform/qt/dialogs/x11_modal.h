// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace moko {

// Marks the unmapped `box` modal to the window manager (_NET_WM_STATE_MODAL)
// while Qt keeps it non-modal: the window manager then keeps the box over its
// game window and gives it the game's focus, and Qt still lets the player
// close the game. Only on X11; elsewhere it does nothing. Call before show().
void markModalForWindowManager(QWidget& box);

}  // namespace moko
