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

// Rounds off a square's steps within a sample, so that its overtones past
// what 48 kHz can hold do not fold back as whistles.
double smoothedStep(double phase, double step)
{
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

void add(const Voice& voice, std::vector<float>& left, std::vector<float>& right)
{
    const std::size_t first = frameAt(voice.start);
    const std::size_t count = frameAt(voice.length);
    // Equal loudness across the stereo field.
    const double angle = (std::clamp(voice.pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    const double leftGain = std::cos(angle) * voice.level;
    const double rightGain = std::sin(angle) * voice.level;
    const double slide = std::log(voice.toHz / voice.fromHz);
    Noise noise;
    double phase = 0;  // in cycles
    double held = noise.next();
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double hz = voice.fromHz * std::exp(slide * t / voice.length);
        const double before = phase;
        phase += hz / sampleRate;
        double wave = 0;
        switch (voice.wave) {
        case Wave::Square: {
            const double at = std::fmod(phase, 1.0), step = hz / sampleRate;
            wave = (at < 0.5 ? 1 : -1) + smoothedStep(at, step) - smoothedStep(std::fmod(at + 0.5, 1.0), step);
            break;
        }
        case Wave::Triangle:
            wave = 4 * std::abs(std::fmod(phase + 0.75, 1.0) - 0.5) - 1;
            break;
        case Wave::Noise:
            if (std::floor(phase) != std::floor(before)) held = noise.next();
            wave = held;
            break;
        }
        double envelope = voice.attack > 0 && t < voice.attack
                              ? t / voice.attack
                              : std::exp2(-(t - voice.attack) / voice.halfLife);
        envelope *= std::min(1.0, (voice.length - t) / fadeOut);
        left[first + i] += static_cast<float>(wave * envelope * leftGain);
        right[first + i] += static_cast<float>(wave * envelope * rightGain);
    }
}

std::int16_t sample(float value) { return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767)); }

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
