// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/game_event.h"

#include <QElapsedTimer>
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
// started afresh then. Ticks already due when the pause came are still run.
//
// Most ticks only count (the time left, the attempt's ticks): the clock keeps
// every tick's own time but wakes only for the next one the player may see or
// hear, as the planner says, and runs the ticks due by then together, in
// order, one ticked() each. A key is judged on the game as it stands: the
// window calls catchUp() first. After a key, START or a release the clock
// wakes for the next tick whatever the planner says: the pig may stand
// elsewhere, the label may be stale.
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
    // How many ticks from now the next one comes that may change what is seen
    // or heard; without one, the clock wakes for every tick.
    void setPlanner(std::function<int()> ticksUntilChange) { planner_ = std::move(ticksUntilChange); }
    // Runs every tick already due, in order.
    void catchUp();
    // Where the clock reads the time, in milliseconds (a steady clock unless
    // set): tests set it to say exactly which ticks are due.
    void setTime(std::function<qint64()> milliseconds) { time_ = std::move(milliseconds); }

signals:
    void ticked();

private:
    // Starts afresh when the pace changed or the clock was stopped; else plans
    // anew. `fromNow`: a key's change counts from the key, not from the tick.
    void apply(bool fromNow = false);
    void setArrowUp(bool up);
    void paused(bool held);
    // Whether the rules want ticks (a game is on), paused or not.
    bool wanted() const { return period_ > 0; }
    bool running() const;
    qint64 now() const { return time_ ? time_() : since_.elapsed(); }
    void startAfresh(bool fromNow);
    void plan(qint64 at);
    void runDue(qint64 upTo);
    void runOwed();
    void runTick(qint64 at, bool gated = true);

    Pause& pause_;
    QTimer timer_;
    int period_ = 0;  // as the rules asked
    int speed_ = fullSpeed;
    int arrowSpeed_ = fullSpeed;
    bool arrowUp_ = false;
    std::function<bool()> present_;
    std::function<int()> planner_;

    QElapsedTimer since_;
    std::function<qint64()> time_;
    int pace_ = 0;         // ms a tick lasts, as next_ was set
    qint64 next_ = 0;      // when the next tick is due, in ms on since_
    qint64 wakeAt_ = 0;    // when the timer is set to wake
    bool seenNext_ = true;  // the next tick is woken for, whatever the planner says
    int owed_ = 0;          // due before the pause came and not run yet
    bool inTick_ = false;
    qint64 tickAt_ = 0;  // the running tick's own time
};

}  // namespace moko
