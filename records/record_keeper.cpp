// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "records/record_keeper.h"

#include <algorithm>
#include <utility>

namespace moko::records {

// Follows the clock's lowest speed from a game's start to its end, then passes the finished game
// on as a Record.
RecordKeeper::RecordKeeper(Speed speed, Now now, Finished finished)
    : speed_(std::move(speed)), now_(std::move(now)), finished_(std::move(finished))
{}

void RecordKeeper::ticked() { slowest_ = std::min(slowest_, speed_()); }

void RecordKeeper::heard(const GameEvent& event)
{
    if (std::holds_alternative<event::GameStarted>(event)) {
        slowest_ = speed_();
    } else if (const auto* end = std::get_if<event::GameEnded>(&event)) {
        ticked();
        // A game that ended before its first tick is dropped; parse() would refuse its line too.
        if (end->ticks > 0) finished_(Record{now_(), slowest_, end->score, end->ticks});
    }
}

}  // namespace moko::records
