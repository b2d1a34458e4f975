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

template <typename T>
Stereo stereo(std::span<const T> interleaved, double scale)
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

// Power at every `step` hertz from 0 to half the rate, under a Blackman-Harris
// window (its side lobes are 92 dB down: what is found away from a partial
// is there, not leaked from it).
inline std::vector<double> spectrum(const std::vector<float>& channel, double step)
{
    const std::size_t n = channel.size();
    std::vector<double> windowed(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double x = 2 * 3.141592653589793 * static_cast<double>(i) / static_cast<double>(n - 1);
        windowed[i] =
            channel[i] * (0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) - 0.01168 * std::cos(3 * x));
    }
    std::vector<double> power;
    for (double hz = 0; hz <= rate / 2; hz += step) {
        // Goertzel's recurrence for one frequency.
        const double coefficient = 2 * std::cos(2 * 3.141592653589793 * hz / rate);
        double s1 = 0, s2 = 0;
        for (const double v : windowed) {
            const double s = v + coefficient * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        power.push_back(s1 * s1 + s2 * s2 - coefficient * s1 * s2);
    }
    return power;
}

// The share of a spectrum's power whose frequency `where` picks.
template <typename Where>
double share(const std::vector<double>& power, double step, Where where)
{
    double total = 0, picked = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        total += power[i];
        if (where(static_cast<double>(i) * step)) picked += power[i];
    }
    return total > 0 ? picked / total : 0;
}

}  // namespace moko::listen
