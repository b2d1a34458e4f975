// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "sound/sounds.h"
#include "sound/mixer.h"
#include "tests/sound/samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace moko::sound {
namespace {

using listen::pitch;
using listen::rms;
using listen::semitones;

listen::Stereo heard(const Sound& sound) { return listen::stereo<std::int16_t>(sound.samples, 32768.0); }

const SoundBank& bank()
{
    static const SoundBank sounds;
    return sounds;
}

TEST(Sounds, EveryOneIsShortStartsAndEndsSilentAndNeverClips)
{
    for (int i = 0; i < cueCount; ++i) {
        SCOPED_TRACE(i);
        const Sound& sound = bank()[static_cast<Cue>(i)];
        ASSERT_GT(sound.frames(), 480u);  // at least 10 ms
        EXPECT_LT(sound.frames(), 2 * 48000u);
        const auto peak = std::ranges::max(sound.samples, {}, [](std::int16_t v) { return std::abs(int{v}); });
        EXPECT_LT(std::abs(int{peak}), 32000);
        // No click at either end.
        EXPECT_LT(std::abs(int{sound.samples.front()}), 2000);
        EXPECT_LT(std::abs(int{sound.samples[sound.samples.size() - 2]}), 64);
        EXPECT_LT(std::abs(int{sound.samples.back()}), 64);
    }
}

TEST(Sounds, ArrowsAreToldApartByPitchAndSide)
{
    struct Arrow {
        Cue cue;
        double hz;  // roughly
        int side;   // -1 louder left, 0 even, 1 louder right
    };
    // Down, left, right, up: lowest to highest.
    const std::array arrows{Arrow{Cue::ArrowDown, 392, 0}, Arrow{Cue::ArrowLeft, 523, -1},
                            Arrow{Cue::ArrowRight, 659, 1}, Arrow{Cue::ArrowUp, 784, 0}};
    double lower = 0;
    for (const Arrow& arrow : arrows) {
        SCOPED_TRACE(static_cast<int>(arrow.cue));
        const listen::Stereo s = heard(bank()[arrow.cue]).part(0, 0.1);
        const double hz = pitch(s);
        EXPECT_NEAR(semitones(arrow.hz, hz), 0, 0.5);
        // Each at least three semitones above the one below, in mono too.
        EXPECT_GT(semitones(lower > 0 ? lower : 1, hz), 3);
        lower = hz;
        // Louder on its own side by a third at least, or even.
        const double balance = rms(s.right) / rms(s.left);
        const double expected = arrow.side < 0 ? 0.2 : arrow.side > 0 ? 5 : 1;
        EXPECT_NEAR(std::log(balance), std::log(expected), 0.5);
        // Heard in both ears, for a player who hears with one.
        EXPECT_GT(std::min(rms(s.left), rms(s.right)), 0.02);
    }
}

TEST(Sounds, BlipRisesBuzzIsLowGameOverFallsFanfareRises)
{
    const auto blip = heard(bank()[Cue::Right]);
    EXPECT_GT(semitones(pitch(blip.part(0, 0.03)), pitch(blip.part(0.04, 0.07))), 5);
    EXPECT_LT(pitch(heard(bank()[Cue::Wrong]).part(0, 0.1)), 150);
    const auto over = heard(bank()[Cue::GameOver]);
    EXPECT_LT(semitones(pitch(over.part(0, 0.15)), pitch(over.part(0.6, 0.75))), -10);  // about an octave down
    const auto fanfare = heard(bank()[Cue::Congratulation]);
    EXPECT_GT(semitones(pitch(fanfare.part(0, 0.1)), pitch(fanfare.part(0.7, 0.9))), 12);
    const auto climb = heard(bank()[Cue::Climb]);
    EXPECT_LT(semitones(pitch(climb.part(0, 0.1)), pitch(climb.part(0.35, 0.45))), -12);  // the slide down
}

TEST(Sounds, WaitingTickAndBeatStayUnderTheArrow)
{
    const double arrow = rms(heard(bank()[Cue::ArrowDown]).part(0, 0.05).left);
    for (const Cue quiet : {Cue::Pulse, Cue::Beat}) {
        SCOPED_TRACE(static_cast<int>(quiet));
        const auto s = heard(bank()[quiet]);
        EXPECT_LT(rms(s.part(0, 0.05).left), arrow / 2);
        EXPECT_LT(s.frames(), 48000u / 10);  // over well before the next tick but one
    }
    // The beat sits well below every arrow.
    EXPECT_LT(pitch(heard(bank()[Cue::Beat])), 200);
}

// Small speakers play little below 200 Hz: the beat has overtones between
// 200 Hz and 1 kHz to be heard there, and nothing bright above.
TEST(Sounds, BeatIsHeardOnSmallSpeakersAndStaysSoft)
{
    constexpr double step = 5;
    const auto power = listen::spectrum(heard(bank()[Cue::Beat]).left, step);
    EXPECT_GT(listen::share(power, step, [](double hz) { return hz >= 200 && hz <= 1000; }), 0.1);  // -10 dB
    EXPECT_LT(listen::share(power, step, [](double hz) { return hz > 1500; }), 1e-4);               // -40 dB
}

// Partials past half the sample rate would fold back as tones of their own,
// off the harmonic series: a square's or triangle's spectrum holds its odd
// harmonics and nothing between them or above the top partial.
TEST(Synth, WavesHoldTheirOwnPartialsAndNothingElse)
{
    struct Case {
        Wave wave;
        double hz;  // chosen so that folded partials would fall between the true ones
    };
    for (const Case c : {Case{Wave::Square, 1234.5}, Case{Wave::Square, 3210}, Case{Wave::Square, 347.3},
                         Case{Wave::Triangle, 2345.6}}) {
        SCOPED_TRACE(c.hz);
        const std::array voice{Voice{.wave = c.wave,
                                     .fromHz = c.hz,
                                     .toHz = c.hz,
                                     .length = 0.5,
                                     .attack = 0.01,
                                     .halfLife = 1000,
                                     .level = 0.3}};
        const auto steady = heard(render(voice)).part(0.1, 0.3).left;
        constexpr double step = 5;
        const auto power = listen::spectrum(steady, step);
        const auto elsewhere = [&](double hz) {
            if (hz > brightest + 30) return true;
            const double k = std::round((hz / c.hz - 1) / 2) * 2 + 1;  // the nearest odd harmonic
            return std::abs(hz - k * c.hz) > 30;
        };
        EXPECT_LT(listen::share(power, step, elsewhere), 1e-6);  // -60 dB
        EXPECT_GT(listen::share(power, step, [&](double hz) { return std::abs(hz - c.hz) < 30; }), 0.8);
    }
}

// Nothing above the top partial in any sound made of tones: what aliasing
// folds back spreads over the whole band, and this is where it shows alone.
TEST(Sounds, TonesHoldNothingAboveTheirTopPartial)
{
    for (const Cue cue :
         {Cue::ArrowLeft, Cue::ArrowDown, Cue::Right, Cue::Climb, Cue::GameOver, Cue::Congratulation, Cue::Beat}) {
        SCOPED_TRACE(static_cast<int>(cue));
        constexpr double step = 50;
        const auto power = listen::spectrum(heard(bank()[cue]).left, step);
        EXPECT_LT(listen::share(power, step, [](double hz) { return hz > brightest + 100; }), 1e-7);  // -70 dB
    }
}

std::vector<float> mixed(Mixer& mixer, std::size_t frames)
{
    std::vector<float> out(frames * 2, 99.0f);
    mixer.mix(out.data(), frames);
    return out;
}

Sound constant(std::int16_t level, std::size_t frames) { return {std::vector<std::int16_t>(frames * 2, level)}; }

TEST(Mixer, SilentUntilASoundPlaysThenSumsAtTheVolumeUntilTheyEnd)
{
    Mixer mixer;
    EXPECT_EQ(mixed(mixer, 4), std::vector<float>(8, 0.0f));
    const Sound a = constant(8192, 3), b = constant(4096, 5);
    mixer.setVolume(0.5f);
    mixer.play(a);
    mixer.play(b);
    const auto out = mixed(mixer, 4);
    EXPECT_FLOAT_EQ(out[0], 0.1875f);  // (1/4 + 1/8) / 2
    EXPECT_FLOAT_EQ(out[5], 0.1875f);
    EXPECT_FLOAT_EQ(out[6], 0.0625f);  // a is over
    EXPECT_EQ(mixed(mixer, 2), (std::vector<float>{0.0625f, 0.0625f, 0, 0}));
    EXPECT_EQ(mixed(mixer, 2), std::vector<float>(4, 0.0f));
}

TEST(Mixer, StopSilencesAtOnceAndTheNinthSoundCutsTheOldest)
{
    Mixer mixer;
    const Sound loud = constant(32767, 100), soft = constant(1024, 100);
    mixer.play(loud);
    for (int i = 0; i < 8; ++i) mixer.play(soft);
    EXPECT_FLOAT_EQ(mixed(mixer, 1)[0], 8 * 1024 / 32768.0f);
    mixer.stop();
    EXPECT_EQ(mixed(mixer, 1), std::vector<float>(2, 0.0f));
    // Many loud ones at once are held at full scale.
    for (int i = 0; i < 3; ++i) mixer.play(loud);
    EXPECT_FLOAT_EQ(mixed(mixer, 1)[0], 1.0f);
}

}  // namespace
}  // namespace moko::sound
