// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

namespace moko {

// While a message box is open it keeps the keyboard, whatever the player
// clicks: a click on the game window, or the window coming to the front,
// brings the box forward again, and a key that reaches the game window goes
// to the box. The game window takes no click meanwhile. The box stays
// non-modal to Qt, so closing the game still works.
class BoxKeyboard : public QObject {
public:
    BoxKeyboard(QWidget* window, QWidget* box);
    ~BoxKeyboard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bringBoxForward();

    QWidget* window_;
    QWidget* box_;
};

}  // namespace moko
