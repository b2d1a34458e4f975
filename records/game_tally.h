// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/game_event.h"
#include "records/record.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace moko::records {

// What a game's events say of its player, beside the score: each answer as
// the rules judged it, how long each right one took, and the slowest arrow
// speed any arrow of the game was shown at.
//
// A reaction is timed on one steady clock at both ends: read when the rules
// show the arrow (the frame that paints it follows within one frame's time)
// and when they judge the key (synchronously, in the key's own event). Real
// milliseconds, whatever the speed.
class GameTally : public GameListener {
public:
    using Clock = std::function<std::int64_t()>;  // a steady clock, in milliseconds
    using ArrowSpeed = std::function<int()>;      // the arrow's speed now, percent

    GameTally(Clock clock, ArrowSpeed arrowSpeed);

    void heard(const GameEvent& event) override;

    // The game's reactions so far (since its GameStarted).
    Reactions reactions() const;
    int slowestArrow() const { return slowestArrow_; }
    // Fills in what the tally knows of a finished game; nothing when it heard
    // no game start (no events reach it), so that nothing unmeasured is kept.
    void into(Record& game) const;

private:
    Clock clock_;
    ArrowSpeed arrowSpeed_;
    Reactions counts_;
    std::vector<int> times_;
    std::optional<std::int64_t> shownAt_;  // the arrow that is up, when it came
    int slowestArrow_ = fastestSpeed;
    bool heardAGame_ = false;
};

// The median of some times (the lower middle one of an even count), 0 for none.
int median(std::vector<int> times);

}  // namespace moko::records
