// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

namespace moko {

class Pause;

// The game's help (F1, or Help in the menu), in the player's language: the
// goal, the circle and the arrow with their pictures, what slides the pig,
// the speeds, the keys, the sounds, the pause and the records. A window of
// its own beside the game, which is paused while it is open; the rules' own
// help panel (遊び方) keeps its text.
class HelpWindow : public QDialog {
public:
    explicit HelpWindow(QWidget& gameWindow);

    // The page as HTML, its pictures named moko:NAME.
    static QString page();

    // Opens it over `gameWindow`, or brings the one open to the front.
    static HelpWindow* openOver(QWidget& gameWindow, Pause& pause);
};

}  // namespace moko
