// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace moko {

// A push button of the game window. Return and keypad Enter press it as Space
// does, and it keeps every key it is given, so that a key pressed while it
// holds the keyboard never reaches the game. A cancel button (Back on the
// help page) is also pressed by Escape, as Escape closes a dialog. The
// button holding the keyboard is marked from the start, not only once Tab
// has been pressed, with a frame one of the scene's pixels thick at any zoom.
class Button : public QPushButton {
public:
    using QPushButton::QPushButton;

    void setCancel(bool cancel) { cancel_ = cancel; }
    // The game window whose zoom the frame follows, when the button stands in
    // a window of its own (the end box); its own window by default.
    void setScene(const QWidget* gameWindow) { scene_ = gameWindow; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool cancel_ = false;
    const QWidget* scene_ = nullptr;
};

// One of the scene's pixels at the zoom of the game window `window`, in its
// widget pixels: at least 1.
int scenePixel(const QWidget& window);

}  // namespace moko
