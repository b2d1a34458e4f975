// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QAbstractButton;
class QFont;
class QLabel;
class QString;

namespace moko {

class Button;

// The game's own message box (GAME OVER, CONGRATURATION!!): no frame from the
// window manager, but a title row, the prompt and one OK button drawn in the
// game's face at the zoom shown, in the game's colours, inside a border one
// of the scene's pixels thick. Its window title is the title, as the window
// manager and the player's tools know it. Enter, Space and Escape close it.
class GameBox : public QDialog {
    Q_OBJECT

public:
    // Over the game window `window`, whose zoom it takes; `face` is the
    // game's face at that zoom.
    GameBox(QWidget* window, const QString& prompt, const QString& title, const QFont& face);

    QString title() const;
    QString prompt() const;
    QAbstractButton* okButton() const;
    int border() const { return border_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int border_;
    QLabel* title_;
    QLabel* prompt_;
    Button* ok_;
};

// Shows the game's message box over `window` and returns once the player has
// closed it, or at once when `closing` turns true because the player closed
// the game meanwhile.
//
// The box blocks the game by itself (no handler runs while it is open, and
// the game window's keys and clicks go to it) rather than as a modal window to
// Qt: Qt ignores a close request to a window that a modal box blocks, and the
// player must be able to close the game at any time. Only the window manager
// is told it is modal.
void showGameBox(QWidget* window, const QString& prompt, const QString& title, const QFont& face, const bool& closing);

}  // namespace moko
