// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace moko {

// A whole number as the game writes it: " 5" for zero and up, "-5" below zero,
// so that "SCORE" and "残り" are followed by a space.
std::string numberText(long long value);

}  // namespace moko
