// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "sound/sounds.h"

#include <initializer_list>

namespace moko::sound {

namespace {

// Notes, in hertz.
constexpr double G3 = 196.00, C4 = 261.63, E4 = 329.63, G4 = 392.00, C5 = 523.25, E5 = 659.26, G5 = 783.99, A5 = 880.00,
                 C6 = 1046.50, E6 = 1318.51, G6 = 1567.98;

Sound sound(std::initializer_list<Voice> voices) { return render(voices); }

// The arrows are one chord, down to up: G4, C5, E5, G5, so that each is told
// apart in mono; left and right are also heard on their own side.
Sound arrow(double hz, double pan)
{
    return sound({{.wave = Wave::Square,
                   .fromHz = hz,
                   .toHz = hz,
                   .length = 0.16,
                   .attack = 0.003,
                   .halfLife = 0.07,
                   .level = 0.30,
                   .pan = pan},
                  {.wave = Wave::Triangle,
                   .fromHz = hz * 2,
                   .toHz = hz * 2,
                   .length = 0.12,
                   .attack = 0.003,
                   .halfLife = 0.04,
                   .level = 0.10,
                   .pan = pan}});
}

// A short melody of square notes, one after the other.
Sound phrase(std::initializer_list<double> notes, double step, double lastLength, double slide)
{
    std::vector<Voice> voices;
    double at = 0;
    std::size_t i = 0;
    for (const double hz : notes) {
        const bool last = ++i == notes.size();
        voices.push_back({.wave = Wave::Square,
                          .fromHz = hz,
                          .toHz = hz * slide,
                          .start = at,
                          .length = last ? lastLength : step * 0.95,
                          .attack = 0.004,
                          .halfLife = last ? lastLength / 3 : step,
                          .level = 0.22});
        // A triangle an octave below gives the phrase a body.
        voices.push_back({.wave = Wave::Triangle,
                          .fromHz = hz / 2,
                          .toHz = hz / 2 * slide,
                          .start = at,
                          .length = last ? lastLength : step * 0.95,
                          .attack = 0.004,
                          .halfLife = last ? lastLength / 3 : step,
                          .level = 0.12});
        at += step;
    }
    return render(voices);
}

}  // namespace

SoundBank::SoundBank()
{
    auto set = [this](Cue cue, Sound sound) { sounds_[static_cast<std::size_t>(cue)] = std::move(sound); };
    // A soft click of hiss, so that the arrow's moment can be felt coming.
    set(Cue::Pulse, sound({{.wave = Wave::Noise,
                            .fromHz = 6000,
                            .toHz = 3000,
                            .length = 0.02,
                            .attack = 0.001,
                            .halfLife = 0.004,
                            .level = 0.12}}));
    set(Cue::ArrowLeft, arrow(C5, -0.7));
    set(Cue::ArrowUp, arrow(G5, 0));
    set(Cue::ArrowRight, arrow(E5, 0.7));
    set(Cue::ArrowDown, arrow(G4, 0));
    set(Cue::Right, sound({{.wave = Wave::Triangle,
                            .fromHz = A5,
                            .toHz = A5 * 2,
                            .length = 0.07,
                            .attack = 0.002,
                            .halfLife = 0.04,
                            .level = 0.30}}));
    set(Cue::Wrong, sound({{.wave = Wave::Square,
                            .fromHz = 110,
                            .toHz = 82,
                            .length = 0.18,
                            .attack = 0.003,
                            .halfLife = 0.1,
                            .level = 0.16},
                           {.wave = Wave::Noise,
                            .fromHz = 900,
                            .toHz = 600,
                            .length = 0.18,
                            .attack = 0.003,
                            .halfLife = 0.06,
                            .level = 0.06}}));
    // The slide down the trunk (as long as the window shows it), then a chime.
    set(Cue::Climb, sound({{.wave = Wave::Triangle,
                            .fromHz = 900,
                            .toHz = 220,
                            .length = 0.5,
                            .attack = 0.01,
                            .halfLife = 0.6,
                            .level = 0.18},
                           {.wave = Wave::Triangle,
                            .fromHz = C6,
                            .toHz = C6,
                            .start = 0.5,
                            .length = 0.5,
                            .attack = 0.002,
                            .halfLife = 0.12,
                            .level = 0.25},
                           {.wave = Wave::Triangle,
                            .fromHz = G6,
                            .toHz = G6,
                            .start = 0.58,
                            .length = 0.6,
                            .attack = 0.002,
                            .halfLife = 0.15,
                            .level = 0.2}}));
    set(Cue::GameOver, phrase({G4, E4, C4, G3}, 0.2, 0.6, 0.97));
    set(Cue::Congratulation, phrase({C5, E5, G5, C6, G5, C6, E6}, 0.11, 0.7, 1.0));
    // Low and soft, under the arrow: a thump, with a square's first few
    // overtones (up to 1 kHz, no higher) for small speakers, which cannot
    // play the thump itself; from them the ear hears it anyway.
    set(Cue::Beat, sound({{.wave = Wave::Triangle,
                           .fromHz = 120,
                           .toHz = 50,
                           .length = 0.09,
                           .attack = 0.002,
                           .halfLife = 0.03,
                           .level = 0.05},
                          {.wave = Wave::Square,
                           .fromHz = 120,
                           .toHz = 60,
                           .length = 0.09,
                           .attack = 0.002,
                           .halfLife = 0.03,
                           .level = 0.15,
                           .topHz = 1000}}));
}

std::size_t SoundBank::bytes() const
{
    std::size_t total = 0;
    for (const Sound& sound : sounds_) total += sound.samples.size() * sizeof(std::int16_t);
    return total;
}

}  // namespace moko::sound
