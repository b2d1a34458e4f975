// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace moko {

// The four ways an arrow points, in the order of their pictures and of the
// arrow keys' codes (Left 37, Up 38, Right 39, Down 40).
enum class Direction : std::uint8_t { Left, Up, Right, Down };
inline constexpr std::array<Direction, 4> directions{Direction::Left, Direction::Up, Direction::Right, Direction::Down};

constexpr std::size_t index(Direction direction) { return static_cast<std::size_t>(direction); }

}  // namespace moko
