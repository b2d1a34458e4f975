// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

namespace moko::rules {

// What the rules fix that others need to know, said here once.
inline constexpr int winningScore = 10;         // climbs to win
inline constexpr double secondsPerTick = 0.05;  // of the game's time, whatever the clock's speed
inline constexpr double secondsPerClimb = 51;
// The time runs out in a climb's 1001st tick: 51 - 1001 × 0.05 is the first below 1.
inline constexpr int ticksPerClimb = 1001;

// An attempt, as its ticks count: the waiting circle pulses, small for the
// first six ticks of each ten and large for the last four, until the arrow
// comes up in tick 25.
inline constexpr double arrowTick = 25;
inline constexpr int pulseTicks = 10;
inline constexpr int smallTicks = 6;
// The pig whose top is above this line has climbed; the next tick says so.
inline constexpr double climbLine = 50;

}  // namespace moko::rules
