// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

class QWidget;

namespace moko {

// Presses made for the player on a window, as its keys and mouse would make them.

// The window or one of its own (its message box) is the active window.
bool holdsActiveWindow(const QWidget& window);
// To the window's widget that holds the keyboard, so that the same key
// reaches the same handler, or nothing if a button keeps it.
void sendKey(QWidget& window, Qt::Key key);
// The OK of the window's open message box, else its button that holds the keyboard.
void pressFocusedButton(QWidget& window);
// Clicks a button that shows; anything else is left alone.
void clickShown(QWidget* button);

}  // namespace moko
