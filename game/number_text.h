// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace moko {

// A whole number as the game writes it: " 5" for zero and up, "-5" below zero,
// so that "SCORE" and "残り" are followed by a space.
std::string numberText(long long value);

// The one reader of whole numbers the game is given (the settings file, the
// command line, the records file, the environment): digits only, no sign,
// space or point; leading zeros are read past ("070" is 70). None for anything
// else, or for more than nine digits past the zeros.
std::optional<int> wholeNumber(std::string_view text);

}  // namespace moko
