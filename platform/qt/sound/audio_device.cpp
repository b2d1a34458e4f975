// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/sound/audio_device.h"

#include <SDL.h>

#include <dlfcn.h>

#include <optional>

namespace moko::sound {

// The few calls of SDL's audio the game makes.
struct AudioDevice::Sdl {
    decltype(&::SDL_GetError) GetError = nullptr;
    decltype(&::SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&::SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&::SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&::SDL_GetAudioDeviceStatus) GetAudioDeviceStatus = nullptr;
};

namespace {

template <typename Function> bool find(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

template <typename Sdl> std::optional<Sdl> start(std::string& error)
{
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        error = dlerror();
        return std::nullopt;
    }
    Sdl sdl;
    decltype(&::SDL_SetHint) setHint = nullptr;
    decltype(&::SDL_InitSubSystem) init = nullptr;
    if (!(find(library, "SDL_SetHint", setHint) && find(library, "SDL_InitSubSystem", init) &&
          find(library, "SDL_GetError", sdl.GetError) && find(library, "SDL_OpenAudioDevice", sdl.OpenAudioDevice) &&
          find(library, "SDL_CloseAudioDevice", sdl.CloseAudioDevice) &&
          find(library, "SDL_PauseAudioDevice", sdl.PauseAudioDevice) &&
          find(library, "SDL_GetAudioDeviceStatus", sdl.GetAudioDeviceStatus))) {
        error = dlerror();
        return std::nullopt;
    }
    // Ctrl+C and the session's SIGTERM end the game as they always did.
    setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    setHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "moko-peririn");
    if (init(SDL_INIT_AUDIO) != 0) {
        error = sdl.GetError();
        return std::nullopt;
    }
    // The library stays loaded until the game ends: SDL keeps its own state.
    return sdl;
}

}  // namespace

AudioDevice::AudioDevice(Failed failed) : failed_(std::move(failed)) {}

AudioDevice::~AudioDevice()
{
    // Waits for the device's thread, which mixes from the mixer.
    if (device_ != 0) sdl_->CloseAudioDevice(device_);
}

void AudioDevice::fail(const std::string& reason)
{
    broken_ = true;
    if (failed_) failed_(reason);
}

bool AudioDevice::open()
{
    if (device_ != 0) return true;
    if (broken_) return false;
    std::string error;
    static const std::optional<Sdl> sdl = start<Sdl>(error);
    if (!sdl) {
        fail(error.empty() ? "SDL could not be started" : error);
        return false;
    }
    sdl_ = &*sdl;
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
    sdl_->PauseAudioDevice(device_, paused_ ? 1 : 0);
    return true;
}

void AudioDevice::fill(void* self, unsigned char* stream, int bytes)
{
    auto* device = static_cast<AudioDevice*>(self);
    device->mixer_.mix(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / (2 * sizeof(float)));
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

void AudioDevice::setPaused(bool paused)
{
    paused_ = paused;
    if (device_ == 0) return;
    sdl_->PauseAudioDevice(device_, paused ? 1 : 0);
    if (paused) mixer_.stop();
}

void AudioDevice::setVolume(int percent) { mixer_.setVolume(static_cast<float>(percent) / 100.0f); }

}  // namespace moko::sound
