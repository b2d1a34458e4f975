// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/game_events.h"
#include "records/record.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace moko::records {

// Follows a game from outside the rules, through what the window tells of
// them: START begins it, each tick counts 0.05 s of the game's time, and the
// rules' own GAME OVER or CONGRATURATION!! box ends it with the score in its
// prompt. A game left by Back or by closing the window has no box, and no
// result. The speed is looked at on every tick; the slowest one counts.
class RecordKeeper : public GameEvents {
public:
    using Speed = std::function<int()>;             // the clock's speed now, in percent
    using Now = std::function<std::int64_t()>;      // seconds since 1970 UTC
    using Finished = std::function<void(const Record&)>;

    RecordKeeper(Speed speed, Now now, Finished finished);

    void startClicked() override;
    void ticking() override;
    void boxOpened(std::string_view prompt, std::string_view title) override;

    bool playing() const { return playing_; }

private:
    Speed speed_;
    Now now_;
    Finished finished_;
    bool playing_ = false;
    int ticks_ = 0;
    int slowest_ = 100;
};

// The score in the end box's prompt, "SCORE" and the number ("SCORE 3").
std::optional<int> scoreIn(std::string_view prompt);

}  // namespace moko::records
