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

void GameClock::setArrowSpeed(int percent)
{
    if (percent <= 0 || percent == arrowSpeed_) return;
    arrowSpeed_ = percent;
    if (timer_.isActive()) apply();
}

void GameClock::heard(const GameEvent& event)
{
    std::visit(Handlers{
                   [this](const event::ArrowShown&) { setArrowUp(true); },
                   // Any key while the arrow is up ends it: right or wrong.
                   [this](const event::AnswerJudged&) { setArrowUp(false); },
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
    if (timer_.isActive()) apply();
}

int GameClock::interval() const
{
    const long long pace = static_cast<long long>(speed_) * (arrowUp_ ? arrowSpeed_ : fullSpeed);
    return static_cast<int>(std::max(period_, tick) * static_cast<long long>(fullSpeed) * fullSpeed / pace);
}

void GameClock::apply()
{
    if (!wanted() || pause_.held()) {
        timer_.stop();
        return;
    }
    const int now = interval();
    if (!timer_.isActive() || timer_.interval() != now) timer_.start(now);
}

}  // namespace moko
