// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/play/game_clock.h"

#include "platform/qt/play/pause.h"

#include <algorithm>

namespace moko {

GameClock::GameClock(Pause& pause, QObject* parent) : QObject(parent), pause_(pause)
{
    since_.start();
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { runDue(std::max(now(), wakeAt_)); });
    connect(&pause_, &Pause::changed, this, &GameClock::paused);
}

void GameClock::setPeriod(int milliseconds)
{
    period_ = std::max(milliseconds, 0);
    if (!wanted()) owed_ = 0;
    apply();
}

void GameClock::setSpeed(int percent)
{
    if (percent <= 0 || percent == speed_) return;
    // The ticks due so far came at the old pace.
    catchUp();
    speed_ = percent;
    // A running clock takes the new pace from the next tick on.
    if (timer_.isActive()) apply();
}

void GameClock::setArrowSpeed(int percent)
{
    if (percent <= 0 || percent == arrowSpeed_) return;
    catchUp();
    arrowSpeed_ = percent;
    if (timer_.isActive()) apply();
}

void GameClock::heard(const GameEvent& event)
{
    std::visit(Handlers{
                   [this](const event::ArrowShown&) { setArrowUp(true); },
                   // Any key while the arrow is up ends it: right or wrong. The
                   // pig may stand elsewhere now: the next tick is shown.
                   [this](const event::AnswerJudged&) {
                       seenNext_ = true;
                       if (arrowUp_) {
                           setArrowUp(false);
                       } else if (timer_.isActive()) {
                           plan(now());
                       }
                   },
                   [this](const event::ArrowWithdrawn&) { setArrowUp(false); },
                   [this](const event::GameEnded&) { setArrowUp(false); },
                   [this](const event::TitleShown&) { setArrowUp(false); },
                   [](const auto&) {},
               },
               event);
}

void GameClock::setArrowUp(bool up)
{
    if (up == arrowUp_) return;
    arrowUp_ = up;
    // The arrow's ticks start from the one that showed it; the tick after an
    // answer comes at the game's own pace from the answer on.
    if (timer_.isActive()) apply(!inTick_);
}

bool GameClock::running() const { return wanted() && !pause_.held(); }

int GameClock::interval() const
{
    const long long pace = static_cast<long long>(speed_) * (arrowUp_ ? arrowSpeed_ : fullSpeed);
    return static_cast<int>(std::max(period_, tick) * static_cast<long long>(fullSpeed) * fullSpeed / pace);
}

void GameClock::apply(bool fromNow)
{
    if (!running()) {
        timer_.stop();
        return;
    }
    if (!timer_.isActive() || std::max(interval(), 1) != pace_) {
        startAfresh(fromNow || !inTick_);
    } else {
        plan(now());
    }
}

// The next tick comes one interval after the tick that changed the pace (at
// its own time), or after now.
void GameClock::startAfresh(bool fromNow)
{
    const qint64 at = fromNow ? now() : tickAt_;
    pace_ = std::max(interval(), 1);
    next_ = at + pace_;
    if (!inTick_) seenNext_ = true;
    plan(at);
}

void GameClock::plan(qint64 at)
{
    // A batch plans once its ticks are run.
    if (inTick_) return;
    if (!running()) {
        timer_.stop();
        return;
    }
    const int ahead = seenNext_ || !planner_ ? 1 : std::max(planner_(), 1);
    wakeAt_ = next_ + static_cast<qint64>(ahead - 1) * pace_;
    timer_.start(static_cast<int>(std::max<qint64>(wakeAt_ - at, 0)));
}

void GameClock::paused(bool held)
{
    if (!held) {
        apply(true);
        return;
    }
    // The ticks due before the pause are run, after whatever holds it is
    // done; the tick in hand starts afresh at the release.
    if (timer_.isActive() && !inTick_ && next_ <= now()) {
        const qint64 due = (now() - next_) / pace_ + 1;
        owed_ += static_cast<int>(due);
        next_ += due * pace_;
        QMetaObject::invokeMethod(this, &GameClock::runOwed, Qt::QueuedConnection);
    }
    timer_.stop();
}

void GameClock::catchUp()
{
    if (inTick_) return;
    if (timer_.isActive()) {
        runDue(now());
    } else {
        runOwed();
    }
}

// The player was there when these came due: the gate is not asked.
void GameClock::runOwed()
{
    if (inTick_) return;
    while (owed_ > 0 && wanted()) {
        --owed_;
        runTick(now(), false);
    }
    owed_ = 0;
}

void GameClock::runDue(qint64 upTo)
{
    runOwed();
    // Should a tick wait in an event loop of its own, the clock wakes in it.
    if (running()) timer_.start(0);
    while (running() && timer_.isActive() && next_ <= upTo) {
        const qint64 at = next_;
        next_ += pace_;
        runTick(at);
    }
    if (!inTick_) {
        plan(now());
        return;
    }
    // Woken while a tick waits in its own event loop (a slide, the end box):
    // the ticks due meanwhile go as they come, and the window drops them, as
    // it drops any event while a handler runs.
    if (running()) {
        wakeAt_ = next_;
        timer_.start(static_cast<int>(std::max<qint64>(next_ - now(), 0)));
    }
}

void GameClock::runTick(qint64 at, bool gated)
{
    seenNext_ = false;
    const bool outer = inTick_;
    const qint64 outerAt = tickAt_;
    inTick_ = true;
    tickAt_ = at;
    if (!gated || !present_ || present_()) emit ticked();
    inTick_ = outer;
    tickAt_ = outerAt;
}

}  // namespace moko
