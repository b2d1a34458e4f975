// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <random>

namespace moko {

// The game's random numbers: where the arrow points. Reseeded from the clock
// at every reset, as the game always was, so no two games run alike.
class RandomSource {
public:
    void reseed();
    // Uniform in [0, 1), with 53 random bits: never 1.
    double next();

private:
    std::mt19937_64 engine_;
};

}  // namespace moko
