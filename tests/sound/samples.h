// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

// Listening to stereo samples: pitch by zero crossings, loudness per channel.
namespace moko::listen {

inline constexpr double rate = 48000;

struct Stereo {
    std::vector<float> left, right;
    std::size_t frames() const { return left.size(); }
    // Frames [from, to) in seconds.
    Stereo part(double from, double to) const
    {
        const auto a = std::min(frames(), static_cast<std::size_t>(from * rate));
        const auto b = std::min(frames(), static_cast<std::size_t>(to * rate));
        return {{left.begin() + a, left.begin() + b}, {right.begin() + a, right.begin() + b}};
    }
};

template <typename T> Stereo stereo(std::span<const T> interleaved, double scale)
{
    Stereo s;
    for (std::size_t i = 0; i + 1 < interleaved.size(); i += 2) {
        s.left.push_back(static_cast<float>(interleaved[i] / scale));
        s.right.push_back(static_cast<float>(interleaved[i + 1] / scale));
    }
    return s;
}

inline double rms(const std::vector<float>& channel)
{
    double sum = 0;
    for (const float v : channel) sum += double{v} * v;
    return channel.empty() ? 0 : std::sqrt(sum / static_cast<double>(channel.size()));
}

// Hertz, from the upward zero crossings of both channels summed.
inline double pitch(const Stereo& s)
{
    int crossings = 0;
    std::size_t first = 0, last = 0;
    for (std::size_t i = 1; i < s.frames(); ++i) {
        if (s.left[i - 1] + s.right[i - 1] < 0 && s.left[i] + s.right[i] >= 0) {
            if (crossings++ == 0) first = i;
            last = i;
        }
    }
    return crossings < 2 ? 0 : (crossings - 1) * rate / static_cast<double>(last - first);
}

inline double semitones(double from, double to) { return 12 * std::log2(to / from); }

}  // namespace moko::listen
