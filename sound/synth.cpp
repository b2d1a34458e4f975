// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace moko::sound {

namespace {

constexpr double fadeOut = 0.004;  // seconds: every voice ends at zero, without a click

std::size_t frameAt(double seconds) { return static_cast<std::size_t>(std::lround(seconds * sampleRate)); }

// The same hiss every time: a small xorshift generator, seeded per voice.
class Noise {
public:
    double next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_ = 2463534242u;
};

// A square or triangle from its odd partials: a square's fall as 1/k, a
// triangle's as 1/k² with alternate signs; a triangle's past the 23rd, more
// than 54 dB under its first, are left out to save time.
class Partials {
public:
    Partials(Wave wave, double top) : top_(top), fade_(top * 0.75)
    {
        const double scale = wave == Wave::Square ? 4 / std::numbers::pi : 8 / (std::numbers::pi * std::numbers::pi);
        for (int k = 1; k <= (wave == Wave::Square ? 999 : 23); k += 2) {
            weights_.push_back(wave == Wave::Square ? scale / k : ((k / 2) % 2 == 0 ? scale : -scale) / (k * k));
        }
    }

    // The wave at `hz`, `phase` cycles in. Partials fade out over the quarter
    // below the top, so that a sliding pitch brings none in or out with a click.
    double at(double phase, double hz) const
    {
        const double s = std::sin(2 * std::numbers::pi * phase);
        const double step = 2 * (1 - 2 * s * s);  // 2 cos 2θ
        double previous = -s, current = s;        // sin((k - 2)θ), sin(kθ)
        double sum = 0, f = hz;
        for (const double weight : weights_) {
            if (f >= top_) break;
            const double x = f > fade_ ? (top_ - f) / (top_ - fade_) : 1;
            sum += weight * x * x * (3 - 2 * x) * current;
            const double next = step * current - previous;
            previous = current;
            current = next;
            f += 2 * hz;
        }
        return sum;
    }

private:
    std::vector<double> weights_;
    double top_, fade_;
};

void add(const Voice& voice, std::vector<float>& left, std::vector<float>& right)
{
    const std::size_t first = frameAt(voice.start);
    const std::size_t count = frameAt(voice.length);
    // Equal loudness across the stereo field.
    const double angle = (std::clamp(voice.pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    const double leftGain = std::cos(angle) * voice.level;
    const double rightGain = std::sin(angle) * voice.level;
    const double slide = std::log(voice.toHz / voice.fromHz);
    const Partials partials(voice.wave, std::min(voice.topHz, brightest));
    Noise noise;
    double phase = 0;  // in cycles
    double held = noise.next();
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double hz = voice.fromHz * std::exp(slide * t / voice.length);
        const double wave = voice.wave == Wave::Noise ? held : partials.at(phase, hz);
        phase += hz / sampleRate;
        if (phase >= 1) {
            phase -= 1;
            held = noise.next();
        }
        double envelope =
            voice.attack > 0 && t < voice.attack ? t / voice.attack : std::exp2(-(t - voice.attack) / voice.halfLife);
        envelope *= std::min(1.0, (voice.length - t) / fadeOut);
        left[first + i] += static_cast<float>(wave * envelope * leftGain);
        right[first + i] += static_cast<float>(wave * envelope * rightGain);
    }
}

std::int16_t sample(float value)
{
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767));
}

}  // namespace

Sound render(std::span<const Voice> voices)
{
    std::size_t frames = 0;
    for (const Voice& voice : voices) frames = std::max(frames, frameAt(voice.start) + frameAt(voice.length));
    std::vector<float> left(frames), right(frames);
    for (const Voice& voice : voices) add(voice, left, right);
    Sound sound;
    sound.samples.reserve(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        sound.samples.push_back(sample(left[i]));
        sound.samples.push_back(sample(right[i]));
    }
    return sound;
}

}  // namespace moko::sound
