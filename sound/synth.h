// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace moko::sound {

inline constexpr int sampleRate = 48000;

// A sound ready to play: interleaved stereo frames (left, right), 16 bits.
struct Sound {
    std::vector<std::int16_t> samples;
    std::size_t frames() const { return samples.size() / 2; }
};

// Square and triangle are summed from their partials, none above the
// voice's `topHz`: nothing folds back past half the sample rate.
enum class Wave {
    Square,
    Triangle,
    Noise,  // a new random level `pitch` times a second: higher is hissier
};

// Where partials end: well below half of 48 kHz, and below half of the
// 44.1 kHz a sound server may resample to.
inline constexpr double brightest = 16000;

// One note of a sound: a wave whose pitch slides from `fromHz` to `toHz`
// (evenly in musical steps), under an envelope that rises for `attack`
// seconds and then decays by half every `halfLife` seconds until it ends.
struct Voice {
    Wave wave = Wave::Square;
    double fromHz = 440;
    double toHz = 440;
    double start = 0;  // seconds into the sound
    double length = 0.1;
    double attack = 0.002;
    double halfLife = 0.05;
    double level = 0.3;  // peak, of full scale
    double pan = 0;      // -1 left, 0 centre, 1 right
    // Partials fade out over the quarter below this and stop at it: lower is
    // softer.
    double topHz = brightest;
};

// Renders the voices into one sound, as long as the last one to end.
Sound render(std::span<const Voice> voices);

}  // namespace moko::sound
