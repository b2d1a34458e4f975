// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/rules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace moko::records {

// One finished game, as kept in the records file.
struct Record {
    std::int64_t date = 0;  // when it ended: seconds since 1970-01-01 00:00 UTC
    int speed = 100;        // percent; a game played at several speeds counts at the slowest
    int score = 0;          // climbs, 0 to 10: 10 is a win
    int ticks = 0;          // its length in the game's ticks of 0.05 s, START to the end

    bool operator==(const Record&) const = default;
};

inline constexpr int winningScore = rules::winningScore;
// The game's clock runs at any whole percent from 20 to 100; each speed has its own table.
inline constexpr int slowestSpeed = 20;
inline constexpr int fastestSpeed = 100;
inline constexpr int ticksPerClimb = rules::ticksPerClimb;

// Whether the game runs at that speed.
bool offeredSpeed(int speed);

// The line a game is kept as, with its '\n', e.g.
// "date=2026-12-13T22:15:45Z speed=100 score=9 time=431.25\n"
// (time in the game's seconds, which are ticks × 0.05 at every speed).
std::string line(const Record& record);

// A line as kept, without its '\n'; nothing when it is not one, or when what
// it says cannot be: a score past 10, a time longer than the game allows, a
// date that is no date or falls outside the years 2000 to 2999.
std::optional<Record> parse(std::string_view line);

// The better of two games: the higher score, then the shorter time, then the
// earlier date (the first to get there keeps the place).
bool better(const Record& a, const Record& b);

// Centiseconds as "S.CC", the way the file and the table write a game's time.
std::string seconds(int ticks);

}  // namespace moko::records
