// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/game_event.h"
#include "records/record.h"

#include <cstdint>
#include <functional>

namespace moko::records {

// Keeps each game that ends, as the rules say it ended: its score and its
// length in ticks. A game left by Back or by closing the window never ends,
// and leaves no result. The speed is looked at as the game starts, on every
// tick of the clock and as it ends; the slowest one counts.
class RecordKeeper : public GameListener {
public:
    using Speed = std::function<int()>;         // the clock's speed now, in percent
    using Now = std::function<std::int64_t()>;  // seconds since 1970 UTC
    using Finished = std::function<void(const Record&)>;

    RecordKeeper(Speed speed, Now now, Finished finished);

    void heard(const GameEvent& event) override;
    // A tick of the game's clock, which runs only during a game.
    void ticked();

private:
    Speed speed_;
    Now now_;
    Finished finished_;
    int slowest_ = 100;
};

}  // namespace moko::records
