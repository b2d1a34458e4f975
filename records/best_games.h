// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "records/record.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace moko::records {

// The ten best games of each speed, each speed's table apart from the others.
class BestGames {
public:
    static constexpr std::size_t kept = 10;

    // Takes a game into its speed's table if it is among the ten best there.
    // Returns the place it took (1 is the best), or 0 when it did not enter.
    int add(const Record& game);

    // The place the game holds in its speed's table, or 0.
    int placeOf(const Record& game) const;

    // The best games of a speed, best first; empty for a speed not offered.
    std::span<const Record> of(int speed) const;

    bool empty() const;
    // The speeds that have games, fastest first.
    std::vector<int> played() const;

private:
    std::array<std::vector<Record>, fastestSpeed - slowestSpeed + 1> tables_;
};

}  // namespace moko::records
