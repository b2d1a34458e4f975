// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "sound/mixer.h"

#include <algorithm>

namespace moko::sound {

// Adds overlapping sounds into one buffer: play() appends to playing_, mix() advances each entry
// and drops finished ones, and waitForSound() sleeps while the list is empty. One mutex guards
// this state for both threads. Only the sound's address is kept, so a Sound must outlive its
// playing.
void Mixer::play(const Sound& sound)
{
    const std::lock_guard lock(mutex_);
    if (count_ == playing_.size()) {
        std::move(playing_.begin() + 1, playing_.end(), playing_.begin());
        --count_;
    }
    playing_[count_++] = {&sound, 0};
    played_.notify_one();
}

void Mixer::stop()
{
    const std::lock_guard lock(mutex_);
    count_ = 0;
}

void Mixer::setVolume(float volume)
{
    const std::lock_guard lock(mutex_);
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::waitForSound()
{
    std::unique_lock lock(mutex_);
    // The condition is tested before sleeping, so a play() that came earlier is not missed.
    played_.wait(lock, [this] { return count_ > 0 || released_; });
}

void Mixer::release()
{
    const std::lock_guard lock(mutex_);
    released_ = true;
    played_.notify_all();
}

bool Mixer::mix(float* out, std::size_t frames)
{
    std::fill(out, out + frames * 2, 0.0f);
    const std::lock_guard lock(mutex_);
    if (count_ == 0) return false;
    // Brings 16-bit samples into -1 to 1: -32768 at full volume gives -1.
    const float gain = volume_ / 32768.0f;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        Playing& playing = playing_[i];
        const std::size_t n = std::min(frames, playing.sound->frames() - playing.frame);
        const std::int16_t* from = playing.sound->samples.data() + playing.frame * 2;
        for (std::size_t s = 0; s < n * 2; ++s) out[s] += static_cast<float>(from[s]) * gain;
        playing.frame += n;
        // kept never passes i, so no unmixed entry is overwritten, and the oldest stays first for
        // play() to drop.
        if (playing.frame < playing.sound->frames()) playing_[kept++] = playing;
    }
    count_ = kept;
    for (std::size_t s = 0; s < frames * 2; ++s) out[s] = std::clamp(out[s], -1.0f, 1.0f);
    return true;
}

}  // namespace moko::sound
