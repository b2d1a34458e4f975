// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace moko {

// A push button of the game window. Return and keypad Enter press it as Space
// does, and it keeps every key it is given, so that a key pressed while it
// holds the keyboard never reaches the game.
class Button : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

}  // namespace moko
