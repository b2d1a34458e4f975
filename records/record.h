// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/rules.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace moko::records {

// How the player answered in one game: how many answers the rules judged
// right, wrong, early and late, and how quick the right ones were, in real
// milliseconds from the arrow on the screen to the key, whatever the speed.
struct Reactions {
    int right = 0, wrong = 0, early = 0, late = 0;
    int median = 0;   // of the right answers' times; 0 when none was timed
    int fastest = 0;  // the quickest of them; 0 when none was timed

    bool timed() const { return median > 0; }
    bool operator==(const Reactions&) const = default;
};

// One finished game, as kept in the records file.
struct Record {
    Record() = default;
    Record(std::int64_t date, int speed, int score, int ticks, int arrow = 100,
           std::optional<Reactions> reactions = std::nullopt)
        : date(date), speed(speed), score(score), ticks(ticks), arrow(arrow), reactions(reactions)
    {}

    std::int64_t date = 0;               // when it ended: seconds since 1970-01-01 00:00 UTC
    int speed = 100;                     // percent; a game played at several speeds counts at the slowest
    int score = 0;                       // climbs, 0 to 10: 10 is a win
    int ticks = 0;                       // its length in the game's ticks of 0.05 s, START to the end
    int arrow = 100;                     // the arrow's own speed, percent, the slowest of the game's arrows
    std::optional<Reactions> reactions;  // none in lines kept before they were measured

    bool won() const;
    bool operator==(const Record&) const = default;
};

inline constexpr int winningScore = rules::winningScore;
// The game's clock runs at any whole percent from 20 to 100, and the arrow
// may be slowed further, to 10 %; each pair of the two has its own table.
inline constexpr int slowestSpeed = 20;
inline constexpr int fastestSpeed = 100;
inline constexpr int slowestArrow = 10;
inline constexpr int ticksPerClimb = rules::ticksPerClimb;

// The kind of game a record ranks with: its speed and its arrow's speed.
struct Kind {
    int speed = fastestSpeed;
    int arrow = fastestSpeed;
    auto operator<=>(const Kind&) const = default;
};
inline Kind kindOf(const Record& game) { return {game.speed, game.arrow}; }

// Whether the game runs at that speed, and its arrow at that one.
bool offeredSpeed(int speed);
bool offeredArrow(int arrow);

// The line a game is kept as, with its '\n', e.g.
// "date=2026-12-13T22:15:45Z speed=100 score=9 time=431.25 right=150 wrong=3 early=5 late=2 median=312 fastest=240\n"
// (time in the game's seconds, which are ticks × 0.05 at every speed;
// "arrow=30" after the time when the arrow was slowed, none when it was not).
std::string line(const Record& record);

// A line as kept, without its '\n'; nothing when it is not one, or when what
// it says cannot be: a score past 10, a time longer than the game allows, a
// date that is no date or falls outside the years 2000 to 2999. Fields it
// does not know are passed over, and a line without the newer ones reads.
std::optional<Record> parse(std::string_view line);

// The better of two games: the higher score, then the shorter time, then the
// earlier date (the first to get there keeps the place).
bool better(const Record& a, const Record& b);

// Centiseconds as "S.CC", the way the file and the table write a game's time.
std::string seconds(int ticks);

// Seconds since 1970 as ISO 8601 in UTC: "2026-12-13T22:15:45Z".
std::string isoDate(std::int64_t date);

}  // namespace moko::records
