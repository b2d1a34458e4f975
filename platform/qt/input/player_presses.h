// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

class QWidget;

namespace moko {

// Presses made for the player on a window, as its keys and mouse would make them.

// The window or one of its own (its message box) is the active window.
bool holdsActiveWindow(const QWidget& window);
// The window's button that holds the keyboard.
void pressFocusedButton(QWidget& window);
// Clicks a button that shows; anything else is left alone.
void clickShown(QWidget* button);

}  // namespace moko
