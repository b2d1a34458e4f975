// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <dlfcn.h>

#include <stdexcept>

// A game controller that exists only in SDL, plugged in while it lives.
// SDL must be loaded already (Controllers::openSdlNow); its calls are looked
// up in the library the game loaded, as the game does not link it.
class VirtualPad {
public:
    VirtualPad()
    {
        void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
        if (!sdl) throw std::runtime_error("SDL is not loaded");
        find(sdl, "SDL_JoystickAttachVirtualEx", attach_);
        find(sdl, "SDL_JoystickDetachVirtual", detach_);
        find(sdl, "SDL_JoystickOpen", open_);
        find(sdl, "SDL_JoystickClose", close_);
        find(sdl, "SDL_JoystickInstanceID", instance_);
        find(sdl, "SDL_NumJoysticks", count_);
        find(sdl, "SDL_JoystickGetDeviceInstanceID", deviceInstance_);
        find(sdl, "SDL_JoystickSetVirtualButton", setButton_);
        find(sdl, "SDL_JoystickSetVirtualAxis", setAxis_);
        find(sdl, "SDL_JoystickGetButton", getButton_);
        find(sdl, "SDL_JoystickGetAxis", getAxis_);

        // A virtual controller's buttons are numbered in the order of the
        // mask; with every button up to the D-pad in it, button i is SDL's
        // controller button i, and likewise for the axes.
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
        desc.button_mask = (1u << desc.nbuttons) - 1;
        desc.axis_mask = (1u << desc.naxes) - 1;
        desc.name = "virtual pad";
        const int index = attach_(&desc);
        if (index < 0) throw std::runtime_error("no virtual controller");
        joystick_ = open_(index);
        id_ = instance_(joystick_);
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void press(SDL_GameControllerButton button) { setButton_(joystick_, button, 1); }
    void release(SDL_GameControllerButton button) { setButton_(joystick_, button, 0); }
    void tilt(SDL_GameControllerAxis axis, int value) { setAxis_(joystick_, axis, static_cast<Sint16>(value)); }
    // Whether SDL has taken in what was set: it does so only when its events
    // are pumped, which the game's poll does, and hands the game the events
    // in that same poll.
    bool seen(SDL_GameControllerButton button, bool down) const { return (getButton_(joystick_, button) != 0) == down; }
    bool seen(SDL_GameControllerAxis axis, int value) const { return getAxis_(joystick_, axis) == value; }

    void unplug()
    {
        if (!joystick_) return;
        close_(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < count_(); ++i) {
            if (deviceInstance_(i) == id_) detach_(i);
        }
    }

private:
    template <typename Function>
    static void find(void* library, const char* name, Function& function)
    {
        function = reinterpret_cast<Function>(dlsym(library, name));
        if (!function) throw std::runtime_error(name);
    }

    decltype(&SDL_JoystickAttachVirtualEx) attach_;
    decltype(&SDL_JoystickDetachVirtual) detach_;
    decltype(&SDL_JoystickOpen) open_;
    decltype(&SDL_JoystickClose) close_;
    decltype(&SDL_JoystickInstanceID) instance_;
    decltype(&SDL_NumJoysticks) count_;
    decltype(&SDL_JoystickGetDeviceInstanceID) deviceInstance_;
    decltype(&SDL_JoystickSetVirtualButton) setButton_;
    decltype(&SDL_JoystickSetVirtualAxis) setAxis_;
    decltype(&SDL_JoystickGetButton) getButton_;
    decltype(&SDL_JoystickGetAxis) getAxis_;
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
};
