// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QMenu;
class QWidget;

namespace moko {

class ContextMenu;
class GamePhase;
class Pause;

// The game's own entries in its menu, with the keys players of desktop games
// know them by, which work whether the menu is open or not:
//   New game (Ctrl+N), which also abandons the game under way; Pause (the
//   Pause key, and Escape in a window); Help (F1); About; Quit (Ctrl+Q).
// F10 opens the menu at the window's top left corner, as the menu key and a
// right click do. The window's title says so (ContextMenu::hint).
//
// The entries stand first (New game, Pause) and last (Help, About, Quit) in
// the menu, around what the other parts of the game add between.
class GameMenu : public QObject {
public:
    struct Actions {
        std::function<void()> newGame;  // START, after the game under way is left
        std::function<void()> help;     // the game's help window
        std::function<bool()> fullScreen;
    };

    GameMenu(QWidget& window, Pause& pause, const GamePhase& phase, Actions actions);

    void addFirst(ContextMenu& menu);
    void addLast(ContextMenu& menu);

    // Pauses a game under way, or resumes the game the player paused.
    void togglePause();
    void about();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool take(const QKeyEvent& key);
    bool playing() const;

    QWidget& window_;
    Pause& pause_;
    const GamePhase& phase_;
    Actions actions_;
    ContextMenu* menu_ = nullptr;
};

}  // namespace moko
