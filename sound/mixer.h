// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "sound/synth.h"

#include <array>
#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace moko::sound {

// Plays sounds over each other into the audio device's buffer. The game's
// thread starts and stops them; the device's thread mixes. A sound starts in
// the next buffer mixed; past eight at once the oldest is cut short.
class Mixer {
public:
    void play(const Sound& sound);
    void stop();
    // 0 is silent, 1 plays the sounds as rendered.
    void setVolume(float volume);

    // Fills `frames` interleaved stereo frames; with nothing playing, zeros
    // and false.
    bool mix(float* out, std::size_t frames);

    // For the device's thread, with nothing to mix: sleeps until a sound is
    // played (or release() is called), so that silence costs no wake-ups.
    void waitForSound();
    // Ends every wait, for good: the device is closing.
    void release();

private:
    struct Playing {
        const Sound* sound = nullptr;
        std::size_t frame = 0;
    };
    std::mutex mutex_;
    std::condition_variable played_;
    std::array<Playing, 8> playing_{};
    std::size_t count_ = 0;
    float volume_ = 1;
    bool released_ = false;
};

}  // namespace moko::sound
