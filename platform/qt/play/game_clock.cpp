// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/play/game_clock.h"

#include "platform/qt/play/pause.h"

#include <algorithm>

namespace moko {

GameClock::GameClock(Pause& pause, QObject* parent) : QObject(parent), pause_(pause)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (!present_ || present_()) emit ticked();
    });
    connect(&pause_, &Pause::changed, this, &GameClock::apply);
}

void GameClock::setPeriod(int milliseconds)
{
    period_ = std::max(milliseconds, 0);
    apply();
}

void GameClock::setSpeed(int percent)
{
    if (percent <= 0 || percent == speed_) return;
    speed_ = percent;
    // A running clock takes the new pace from the next tick on.
    if (timer_.isActive()) apply();
}

void GameClock::apply()
{
    if (!wanted() || pause_.held()) {
        timer_.stop();
        return;
    }
    const int interval = std::max(period_, tick) * fullSpeed / speed_;
    if (!timer_.isActive() || timer_.interval() != interval) timer_.start(interval);
}

}  // namespace moko
