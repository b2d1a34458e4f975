// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/sdl/pad_press.h"
#include "platform/qt/sdl/pad_watch.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <deque>
#include <memory>
#include <vector>

union SDL_Event;

namespace moko {

class GameInput;
class Pause;
struct SdlLibrary;

// The game controllers: the D-pad and the left stick are the arrows, and a
// few buttons press the window's own (see PadPress). SDL is loaded only once
// a controller is plugged in; until then a watch of the input devices costs
// no thread and no library. While a controller is open its events are read
// every few milliseconds, and only while the game's window is the active
// one do they count. Pulling out the controller in use during a game holds
// the pause.
class Controllers : public QObject {
public:
    Controllers(GameInput& game, Pause& pause, InputFolders folders = {});
    ~Controllers() override;

    // Loads SDL at once, controller or not, and looks for controllers for a
    // while: tests and benchmarks plug in a virtual one.
    void openSdlNow();

    bool sdlLoaded() const { return sdl_ != nullptr; }
    int openCount() const;

    // How often the events are read while a controller is open.
    static constexpr int pollMilliseconds = 8;

private:
    struct OpenPad;

    void padsChanged();
    void lookForAWhile();
    void poll();
    void handle(const SDL_Event& event);
    void press(PadPress press, int from);
    bool inAGame() const;

    GameInput& game_;
    Pause& pause_;
    PadWatch watch_;
    const SdlLibrary* sdl_ = nullptr;
    bool sdlFailed_ = false;
    QTimer poll_;
    QElapsedTimer looking_;  // since a device came: SDL may see it a little later
    std::vector<OpenPad> open_;
    int inUse_ = -1;                // the controller that pressed last
    std::deque<PadPress> waiting_;  // made while the window holds input (a slide)
};

}  // namespace moko
