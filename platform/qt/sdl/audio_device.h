// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "sound/mixer.h"
#include "sound/sound_cues.h"
#include "sound/sounds.h"

#include <functional>
#include <memory>
#include <string>

namespace moko {
struct SdlLibrary;
}

namespace moko::sound {

// The sounds played through SDL's audio, loaded at run time: the library is
// loaded, the sounds rendered and the device opened only when the first
// sound is due, so that a game never started, or played muted, never has
// them. Without SDL, without a device, or when the device goes away, the
// game plays on in silence; `failed` hears why, once.
class AudioDevice : public SoundPlayer {
public:
    using Failed = std::function<void(const std::string& reason)>;

    explicit AudioDevice(Failed failed);
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void prepare() override;
    void play(Cue cue) override;

    // Paused, the device plays silence from its next buffer on, and what was
    // sounding is dropped; then it is fed nothing until a sound plays.
    void setPaused(bool paused);
    void setVolume(int percent);

    bool isOpen() const { return device_ != 0; }
    // Frames per buffer, as the device granted them; 0 while not open.
    int bufferFrames() const { return frames_; }

    // The buffer asked for: about 21 ms at 48 kHz. A cue that finds the
    // device asleep leaves at once whatever the buffer, but while something
    // sounds SDL's thread wakes for every quarter of one (a PulseAudio
    // server asks so): half this buffer cost twice the wake-ups.
    static constexpr int framesAsked = 1024;

private:
    bool open();
    void fail(const std::string& reason);
    static void fill(void* self, unsigned char* stream, int bytes);

    Failed failed_;
    const SdlLibrary* sdl_ = nullptr;
    std::unique_ptr<SoundBank> bank_;
    Mixer mixer_;
    unsigned device_ = 0;
    int frames_ = 0;
    bool broken_ = false;
    bool paused_ = false;
};

}  // namespace moko::sound
