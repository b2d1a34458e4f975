// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <QString>

namespace moko {

// The few calls of SDL's game-controller API the game makes, looked up in
// the library once it is loaded at run time: the game does not link it, so a
// player without a controller never has it in memory, and one without SDL
// at all still plays with the keyboard.
struct SdlLibrary {
    decltype(&::SDL_GetError) GetError = nullptr;
    decltype(&::SDL_PollEvent) PollEvent = nullptr;
    decltype(&::SDL_GameControllerOpen) GameControllerOpen = nullptr;
    decltype(&::SDL_GameControllerClose) GameControllerClose = nullptr;
    decltype(&::SDL_GameControllerGetJoystick) GameControllerGetJoystick = nullptr;
    decltype(&::SDL_JoystickInstanceID) JoystickInstanceID = nullptr;

    // Loads SDL and starts its game controllers, once for the process; later
    // calls give the same answer. Null when that failed, with the reason
    // in `error` the first time.
    static const SdlLibrary* load(QString* error);
};

}  // namespace moko
