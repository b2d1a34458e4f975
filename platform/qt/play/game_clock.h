// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/game_event.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace moko {

class Pause;

// The game's clock: the timer the rules start and stop, at the speed the
// player chose, held while the game is paused.
//
// The rules ask for a period in milliseconds: 0 stops the clock, and anything
// shorter than a tick (START asks for 1 ms) means a tick, 50 ms, so that the
// time label counts seconds. A slower speed stretches every period: at 50 %
// a tick lasts 100 ms. The rules never know; they only see ticks.
//
// The arrow's speed slows the clock further only while an arrow is up, from
// the tick that shows it until it is answered, withdrawn or the game ends:
// at 30 % of a speed of 100 %, the arrow's ticks last 167 ms and every other
// tick 50 ms. The clock hears the game's events for that.
//
// While the pause is held no timer runs at all, so the game takes no CPU. A
// period the rules set meanwhile (a game that ends inside the tick in hand)
// is kept and takes effect when the pause is released; the tick in hand is
// started afresh then.
class GameClock : public QObject, public GameListener {
    Q_OBJECT

public:
    static constexpr int tick = 50;  // ms at full speed: 20 ticks a second
    static constexpr int fullSpeed = 100;

    explicit GameClock(Pause& pause, QObject* parent = nullptr);

    // The rules' timer period, in milliseconds.
    void setPeriod(int milliseconds);
    // In percent of the game's own speed.
    void setSpeed(int percent);
    int speed() const { return speed_; }
    // In percent of the speed, while an arrow is up.
    void setArrowSpeed(int percent);
    int arrowSpeed() const { return arrowSpeed_; }
    bool arrowUp() const { return arrowUp_; }
    // How long a tick lasts now, in milliseconds.
    int interval() const;

    void heard(const GameEvent& event) override;

    const QTimer& timer() const { return timer_; }
    // Asked before each tick, whether the player is still there: a tick due
    // as the player left is not run (the gate holds the pause itself).
    void setGate(std::function<bool()> present) { present_ = std::move(present); }

signals:
    void ticked();

private:
    void apply();
    void setArrowUp(bool up);
    // Whether the rules want ticks (a game is on), paused or not.
    bool wanted() const { return period_ > 0; }

    Pause& pause_;
    QTimer timer_;
    int period_ = 0;  // as the rules asked
    int speed_ = fullSpeed;
    int arrowSpeed_ = fullSpeed;
    bool arrowUp_ = false;
    std::function<bool()> present_;
};

}  // namespace moko
