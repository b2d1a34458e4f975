// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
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
// On X11 it reads the keyboard focus's own events, as they come: Qt waits a
// while before it calls the application inactive, and an absence shorter than
// that would not pause at all. Before each tick the clock asks present(),
// which asks the X server itself where the keyboard is, so that a tick that
// was due as the player left, its focus event not read yet, does not run.
//
// Only changes count: until the window system first says the game is
// inactive, it is taken to be at hand, so that a desktop that never
// activates windows cannot stop the game for good.
class AwayWatch : public QObject, private QAbstractNativeEventFilter {
public:
    AwayWatch(QWidget& window, Pause& pause);
    ~AwayWatch() override;

    // Whether the player is at the game now; holds the pause when not.
    bool present();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    void update();

    QWidget& window_;
    Pause& pause_;
    bool active_ = true;
    bool focusSeen_ = false;  // the X server has given one of the game's windows the keyboard
};

}  // namespace moko
