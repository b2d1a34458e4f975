// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>

// Where a sample leaves the game: the device's callback hands its buffer to
// SDL. The bench puts itself between SDL and the game's callback and stamps
// the first buffer that holds a sound once it is asked to watch.
namespace moko::bench {

// Before the audio device opens.
void tapSound();
// Sided: only a sound heard more on one side than the other counts (a
// centred one, playing already, does not).
void watchSound(bool sided);
// When the first buffer with a sound in it was handed over since watchSound().
std::optional<std::chrono::steady_clock::time_point> soundFed();

}  // namespace moko::bench
