// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/sdl/sdl_library.h"

#include <dlfcn.h>

#include <optional>

namespace moko {

namespace {

template <typename Function>
bool find(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<SdlLibrary> loadLibrary(QString* error)
{
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        *error = QString::fromLocal8Bit(dlerror());
        return std::nullopt;
    }
    SdlLibrary sdl;
    decltype(&::SDL_SetHint) setHint = nullptr;
    const bool found = find(library, "SDL_SetHint", setHint) && find(library, "SDL_GetError", sdl.GetError) &&
                       find(library, "SDL_InitSubSystem", sdl.InitSubSystem) &&
                       find(library, "SDL_QuitSubSystem", sdl.QuitSubSystem) &&
                       find(library, "SDL_PollEvent", sdl.PollEvent) &&
                       find(library, "SDL_GameControllerOpen", sdl.GameControllerOpen) &&
                       find(library, "SDL_GameControllerClose", sdl.GameControllerClose) &&
                       find(library, "SDL_GameControllerGetJoystick", sdl.GameControllerGetJoystick) &&
                       find(library, "SDL_JoystickInstanceID", sdl.JoystickInstanceID) &&
                       find(library, "SDL_OpenAudioDevice", sdl.OpenAudioDevice) &&
                       find(library, "SDL_CloseAudioDevice", sdl.CloseAudioDevice) &&
                       find(library, "SDL_PauseAudioDevice", sdl.PauseAudioDevice) &&
                       find(library, "SDL_GetAudioDeviceStatus", sdl.GetAudioDeviceStatus);
    if (!found) {
        *error = QString::fromLocal8Bit(dlerror());
        return std::nullopt;
    }
    // Ctrl+C and the session's SIGTERM must end the game as they always did,
    // not become an SDL quit event that nobody reads.
    setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // How the sound server lists the game.
    setHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "moko-peririn");
    // The library stays loaded until the game ends: SDL keeps its own state.
    return sdl;
}

}  // namespace

const SdlLibrary* SdlLibrary::load(QString* error)
{
    static const std::optional<SdlLibrary> sdl = loadLibrary(error);
    return sdl ? &*sdl : nullptr;
}

bool SdlLibrary::start(Uint32 part, QString* error) const
{
    if (InitSubSystem(part) == 0) return true;
    *error = QString::fromUtf8(GetError());
    return false;
}

}  // namespace moko
