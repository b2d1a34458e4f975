// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <QString>

namespace moko {

// The few calls of SDL the game makes, for its game controllers and its
// sound, looked up in the library once it is loaded at run time: the game
// does not link it, so a player who has neither a controller nor a game
// started never has it in memory, and one without SDL at all still plays.
struct SdlLibrary {
    decltype(&::SDL_GetError) GetError = nullptr;
    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    // Game controllers.
    decltype(&::SDL_PollEvent) PollEvent = nullptr;
    decltype(&::SDL_GameControllerOpen) GameControllerOpen = nullptr;
    decltype(&::SDL_GameControllerClose) GameControllerClose = nullptr;
    decltype(&::SDL_GameControllerGetJoystick) GameControllerGetJoystick = nullptr;
    decltype(&::SDL_JoystickInstanceID) JoystickInstanceID = nullptr;
    // Sound.
    decltype(&::SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&::SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&::SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&::SDL_GetAudioDeviceStatus) GetAudioDeviceStatus = nullptr;

    // Loads SDL, once for the process; later calls give the same answer.
    // Null when that failed, with the reason in `error` the first time.
    static const SdlLibrary* load(QString* error);

    // Starts one of SDL's parts (SDL_INIT_GAMECONTROLLER, SDL_INIT_AUDIO):
    // each user starts its own, once.
    bool start(Uint32 part, QString* error) const;
    // Stops a part again, with the threads it started (ALSA's device watch
    // wakes ten times a second for as long as the audio part runs).
    void stop(Uint32 part) const { QuitSubSystem(part); }
};

}  // namespace moko
