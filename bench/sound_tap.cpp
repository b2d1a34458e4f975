// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "bench/sound_tap.h"

#include "platform/qt/sdl/sdl_library.h"

#include <atomic>
#include <cmath>

namespace moko::bench {

namespace {

using Clock = std::chrono::steady_clock;

decltype(&::SDL_OpenAudioDevice) open = nullptr;
// One slot for the game's own callback: opening another device through tappedOpen replaces it.
SDL_AudioCallback callback = nullptr;
std::atomic<bool> watching = false, sided = false;
std::atomic<Clock::rep> fed{0};

void tapped(void* user, Uint8* stream, int bytes)
{
    // The game's callback fills the buffer first; only then are there samples to inspect.
    callback(user, stream, bytes);
    if (!watching) return;
    const auto* samples = reinterpret_cast<const float*>(stream);
    // Reads interleaved stereo floats: 4096 bytes are 1024 floats, or 512 left and right pairs.
    for (int i = 0; i + 1 < bytes / static_cast<int>(sizeof(float)); i += 2) {
        if (sided ? std::abs(samples[i] - samples[i + 1]) > 1e-3f : samples[i] != 0 || samples[i + 1] != 0) {
            fed = Clock::now().time_since_epoch().count();
            watching = false;
            return;
        }
    }
}

SDL_AudioDeviceID tappedOpen(const char* device, int capture, const SDL_AudioSpec* want, SDL_AudioSpec* have,
                             int changes)
{
    // Only the callback differs in this copy, so the game's user pointer still reaches its
    // callback.
    SDL_AudioSpec wanted = *want;
    callback = wanted.callback;
    wanted.callback = &tapped;
    return open(device, capture, &wanted, have, changes);
}

}  // namespace

void tapSound()
{
    // The table of SDL's calls is the game's, loaded once: the bench swaps one entry.
    if (auto* sdl = const_cast<SdlLibrary*>(SdlLibrary::load(nullptr))) {
        // Call once: a second call would save tappedOpen here, and it would then call itself.
        open = sdl->OpenAudioDevice;
        sdl->OpenAudioDevice = &tappedOpen;
    }
}

void watchSound(bool onOneSide)
{
    fed = 0;
    sided = onOneSide;
    // Set last, so the callback starts scanning with the stamp cleared and the mode chosen.
    watching = true;
}

std::optional<Clock::time_point> soundFed()
{
    const Clock::rep at = fed;
    if (at == 0) return std::nullopt;
    return Clock::time_point(Clock::duration(at));
}

}  // namespace moko::bench
