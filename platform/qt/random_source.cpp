// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/random_source.h"

#include <chrono>
#include <cmath>

namespace moko {

void RandomSource::reseed()
{
    engine_.seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double RandomSource::next() { return std::ldexp(static_cast<double>(engine_() >> 11), -53); }

}  // namespace moko
