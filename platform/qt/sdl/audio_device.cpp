// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/sdl/audio_device.h"

#include "platform/qt/sdl/sdl_library.h"

#include <dlfcn.h>

namespace moko::sound {

namespace {

void sayNothing(const char*, int, const char*, int, const char*, ...) {}

// Where SDL plays through ALSA and there is no sound card, ALSA's library
// writes its reasons on standard error, eight lines of them; the game says
// one of its own instead.
void quietAlsa()
{
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(&sayNothing);
    }
    dlclose(alsa);
}

}  // namespace

AudioDevice::AudioDevice(Failed failed) : failed_(std::move(failed)) {}

AudioDevice::~AudioDevice()
{
    // Waits for the device's thread, which mixes from the mixer: woken first
    // if it sleeps for want of a sound.
    mixer_.release();
    if (device_ != 0) sdl_->CloseAudioDevice(device_);
}

void AudioDevice::fail(const std::string& reason)
{
    broken_ = true;
    // Nothing is opened again: SDL's audio part would only spend the CPU.
    if (sdl_) sdl_->stop(SDL_INIT_AUDIO);
    sdl_ = nullptr;
    if (failed_) failed_(reason);
}

bool AudioDevice::open()
{
    if (device_ != 0) return true;
    if (broken_) return false;
    if (!sdl_) {
        QString error;
        const SdlLibrary* sdl = SdlLibrary::load(&error);
        if (!sdl || !sdl->start(SDL_INIT_AUDIO, &error)) {
            fail(error.isEmpty() ? "SDL could not be loaded" : error.toStdString());
            return false;
        }
        sdl_ = sdl;
        quietAlsa();
    }
    if (!bank_) bank_ = std::make_unique<SoundBank>();
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = framesAsked;
    want.callback = &AudioDevice::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // SDL converts to whatever the device takes, except the buffer's length,
    // which is the device's to grant.
    device_ = sdl_->OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device_ == 0) {
        fail(sdl_->GetError());
        return false;
    }
    frames_ = have.samples;
    sdl_->PauseAudioDevice(device_, 0);
    return true;
}

// SDL's thread calls for every buffer. With nothing to play it sleeps in
// here, feeding nothing (the buffer before held the last sound's end and
// its silence), until the next sound: that sound is mixed the moment it is
// played and leaves at once.
void AudioDevice::fill(void* self, unsigned char* stream, int bytes)
{
    auto* device = static_cast<AudioDevice*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    const std::size_t frames = static_cast<std::size_t>(bytes) / (2 * sizeof(float));
    if (device->mixer_.mix(out, frames)) return;
    device->mixer_.waitForSound();
    device->mixer_.mix(out, frames);
}

void AudioDevice::prepare() { open(); }

void AudioDevice::play(Cue cue)
{
    // Paused, the game is silent: not even a cue that comes late.
    if (paused_ || !open()) return;
    if (sdl_->GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
        // The sound server went away; SDL says so only this way.
        sdl_->CloseAudioDevice(device_);
        device_ = 0;
        frames_ = 0;
        fail("the sound device is gone");
        return;
    }
    mixer_.play((*bank_)[cue]);
}

// SDL's own pause would feed the server silence, a buffer at a time; the
// mixer's silence lets the device's thread sleep.
void AudioDevice::setPaused(bool paused)
{
    paused_ = paused;
    if (paused) mixer_.stop();
}

void AudioDevice::setVolume(int percent) { mixer_.setVolume(static_cast<float>(percent) / 100.0f); }

}  // namespace moko::sound
