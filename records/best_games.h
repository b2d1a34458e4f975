// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "records/record.h"

#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <vector>

namespace moko::records {

// The ten best games of each kind (speed and arrow speed), each kind's table
// apart from the others. Only games are ranked: one in which the pig never
// climbed (no key pressed, or none right) is kept in the file, never here.
class BestGames {
public:
    static constexpr std::size_t kept = 10;

    // Takes a game into its kind's table if it is among the ten best there.
    // Returns the place it took (1 is the best), or 0 when it did not enter.
    int add(const Record& game);

    // The place the game holds in its kind's table, or 0.
    int placeOf(const Record& game) const;

    // The best games of a kind, best first; empty for a kind not played.
    std::span<const Record> of(Kind kind) const;

    bool empty() const { return tables_.empty(); }
    // The kinds that have games, fastest first (by speed, then the arrow's).
    std::vector<Kind> played() const;

private:
    std::map<Kind, std::vector<Record>, std::greater<Kind>> tables_;
};

// Whether a game may rank at all: it climbed once at least.
bool ranks(const Record& game);

}  // namespace moko::records
