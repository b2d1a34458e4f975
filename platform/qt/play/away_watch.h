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
// On X11 it reads the keyboard focus's own events too, as they come: Qt waits
// a while before it calls the application inactive, and an absence shorter
// than that would not pause at all. The player is taken to be here only while
// both say so: Qt's word on a return comes after the focus's event, and may
// come after the next one, the player gone again; and only Qt counts the
// keyboard grabbed by another program (a screen locker) as away. The pause
// stops the clock at once, and a return starts its tick afresh, so that
// flicking away and back never lets a tick through. The X server is asked
// where the keyboard is only when the focus leaves, never per tick: that
// would wake the server and the game twice more each tick.
//
// Only changes count: until the window system first says the game is
// inactive, it is taken to be at hand, so that a desktop that never
// activates windows cannot stop the game for good.
class AwayWatch : public QObject, private QAbstractNativeEventFilter {
public:
    AwayWatch(QWidget& window, Pause& pause);
    ~AwayWatch() override;

    // Whether the player is at the game now.
    bool present() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    void update();

    QWidget& window_;
    Pause& pause_;
    bool active_ = true;      // Qt's word: the game is the active application
    bool focusOurs_ = true;   // the X focus's last event: on one of the game's windows
    bool focusSeen_ = false;  // the X server has given one of the game's windows the keyboard
};

}  // namespace moko
