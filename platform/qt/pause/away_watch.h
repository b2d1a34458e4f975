// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

namespace moko {

class Pause;

// Holds the pause for Away while the player is not at the game: the game
// (every window of it) is no longer the active application, which covers
// another window activated and, as far as the window system tells, a locked
// screen or a switched session; or the game's window is minimised. The
// game's own message box and the help panel are the game's: with either in
// front the application stays active and nothing is held.
//
// Only changes count: until the window system first says the game is
// inactive, it is taken to be at hand, so that a desktop that never
// activates windows cannot stop the game for good.
class AwayWatch : public QObject {
public:
    AwayWatch(QWidget& window, Pause& pause);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();

    QWidget& window_;
    Pause& pause_;
    bool active_ = true;
};

}  // namespace moko
