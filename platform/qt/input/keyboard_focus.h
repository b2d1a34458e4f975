// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace moko {

// Where the keyboard goes as the game shows and hides its elements. In the
// title state START holds it after every reset, so Space or Enter starts the
// next game at once. While the help panel is open Back holds it, and nothing
// under the panel can take it, be reached by Tab or be pressed by a key. In
// play the buttons are hidden and the window holds it: there the game's keys
// are judged.
class KeyboardFocus {
public:
    KeyboardFocus() = default;
    KeyboardFocus(QWidget* window, QWidget* start, QWidget* aso, QWidget* panel, QWidget* back)
        : window_(window), start_(start), aso_(aso), panel_(panel), back_(back)
    {}

    // Shows or hides `element` and moves the keyboard where it belongs.
    void showOrHide(QWidget* element, bool visible);

private:
    void focusFirstShown();

    QWidget* window_ = nullptr;
    QWidget* start_ = nullptr;
    QWidget* aso_ = nullptr;
    QWidget* panel_ = nullptr;
    QWidget* back_ = nullptr;
};

}  // namespace moko
