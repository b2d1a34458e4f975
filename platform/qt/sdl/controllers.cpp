// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/sdl/controllers.h"

#include "platform/qt/input/game_input.h"
#include "platform/qt/input/input_hold.h"
#include "platform/qt/play/pause.h"
#include "platform/qt/sdl/sdl_library.h"
#include "platform/qt/sdl/stick_axis.h"
#include "platform/qt/translations/player_line.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace moko {

namespace {

// How long after a device comes SDL is given to see it.
constexpr qint64 lookMilliseconds = 3000;

// The D-pad yields the same four presses as the left stick does in handle(), so from press() on
// the two cannot be told apart. An empty result makes handle() drop the button.
std::optional<PadPress> buttonPress(int button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadPress::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadPress::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadPress::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadPress::Down;
    case SDL_CONTROLLER_BUTTON_A: return PadPress::South;
    case SDL_CONTROLLER_BUTTON_START: return PadPress::Start;
    case SDL_CONTROLLER_BUTTON_B: return PadPress::East;
    default: return std::nullopt;  // no other button means anything to the game
    }
}

}  // namespace

// One opened controller: `id` is the instance id that SDL's later events carry, `pad` the handle
// this class must close. The stick's two axes are kept per controller, so that one held out on one
// controller does not swallow a push on another.
struct Controllers::OpenPad {
    SDL_JoystickID id;
    SDL_GameController* pad;
    StickAxis x, y;
};

// Only wires the timer and the watch; nothing is polled until lookForAWhile() starts the timer.
Controllers::Controllers(GameInput& game, Pause& pause, InputFolders folders)
    : game_(game), pause_(pause), watch_(std::move(folders))
{
    poll_.setTimerType(Qt::PreciseTimer);
    poll_.setInterval(pollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, &Controllers::poll);
    connect(&watch_, &PadWatch::changed, this, &Controllers::padsChanged);
    // Once the event loop runs: a controller found at start loads SDL after
    // the window is up, not before.
    QTimer::singleShot(0, this, [this] {
        if (watch_.present()) openSdlNow();
    });
}

// No null check is needed: `open_` is filled only by handle(), which runs from poll(), and polling
// starts only once `sdl_` is set.
Controllers::~Controllers()
{
    for (const OpenPad& open : open_) sdl_->GameControllerClose(open.pad);
}

int Controllers::openCount() const { return static_cast<int>(open_.size()); }

// Tries SDL once: `sdlFailed_` keeps later device changes from trying again.
void Controllers::openSdlNow()
{
    if (!sdl_ && !sdlFailed_) {
        QString error;
        sdl_ = SdlLibrary::load(&error);
        // A library that loads but cannot start its controller part counts as none, so `sdl_` is
        // either null or ready to use.
        if (sdl_ && !sdl_->start(SDL_INIT_GAMECONTROLLER, &error)) sdl_ = nullptr;
        if (!sdl_) {
            sdlFailed_ = true;
            // The reason is empty when the sound asked for the library first and failed: load()
            // gives it only once, and the player is not told again.
            if (!error.isEmpty()) {
                sayToPlayer(QCoreApplication::translate("Controllers", "no game controllers, the keyboard plays (%1)")
                                .arg(QString::fromStdString(files::quotedReason(error.toStdString()))));
            }
            return;
        }
    }
    lookForAWhile();
}

// Once SDL is loaded, its own events tell what came or went, so present() is asked only to decide
// on loading it.
void Controllers::padsChanged()
{
    if (sdl_) {
        lookForAWhile();
    } else if (watch_.present()) {
        openSdlNow();
    }
}

void Controllers::lookForAWhile()
{
    if (!sdl_) return;
    // Every change begins the 3000 ms afresh. The timer is started only when idle, as starting it
    // again would put off its next tick.
    looking_.start();
    if (!poll_.isActive()) poll_.start();
}

void Controllers::poll()
{
    SDL_Event event;
    while (sdl_->PollEvent(&event)) handle(event);
    // The conditions are asked again before each press, because delivering one may make the window
    // hold input again; the rest then keep their order for a later tick.
    while (!waiting_.empty() && !InputHold::anyHolding() && game_.active()) {
        const PadPress next = waiting_.front();
        waiting_.pop_front();
        deliver(next, game_);
    }
    // With no controller open, polling ends after 3000 ms, about 375 ticks of 8 ms; with one open
    // it goes on.
    if (open_.empty() && looking_.hasExpired(lookMilliseconds)) poll_.stop();
}

void Controllers::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a device index, while in the other events it is an instance id, so the
        // id must be asked for.
        if (SDL_GameController* pad = sdl_->GameControllerOpen(event.cdevice.which)) {
            const SDL_JoystickID id = sdl_->JoystickInstanceID(sdl_->GameControllerGetJoystick(pad));
            if (std::ranges::none_of(open_, [id](const OpenPad& open) { return open.id == id; })) {
                open_.push_back({id, pad, {}, {}});
            } else {
                // Opening a controller that is already open only raises SDL's count for it; this
                // close takes that back and leaves the first one open.
                sdl_->GameControllerClose(pad);
            }
        }
        return;
    case SDL_CONTROLLERDEVICEREMOVED: {
        const auto gone = std::ranges::find(open_, event.cdevice.which, &OpenPad::id);
        if (gone == open_.end()) return;
        sdl_->GameControllerClose(gone->pad);
        open_.erase(gone);
        // Only the controller that pressed last holds the pause; pulling out a spare one does not
        // interrupt the game.
        if (event.cdevice.which == inUse_) {
            inUse_ = -1;
            if (inAGame()) pause_.hold(Pause::Reason::ControllerGone);
        }
        return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
        if (const auto pressed = buttonPress(event.cbutton.button)) press(*pressed, event.cbutton.which);
        return;
    case SDL_CONTROLLERAXISMOTION: {
        const auto open = std::ranges::find(open_, event.caxis.which, &OpenPad::id);
        if (open == open_.end()) return;
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
            // Pushed to 20000 the axis gives one press, at 12000 it is still held, and below 10923
            // it is ready for the next.
            if (const int way = open->x.move(event.caxis.value))
                press(way < 0 ? PadPress::Left : PadPress::Right, open->id);
        } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
            // SDL's vertical axis grows downwards, so a negative way is up.
            if (const int way = open->y.move(event.caxis.value))
                press(way < 0 ? PadPress::Up : PadPress::Down, open->id);
        }
        return;
    }
    default: return;
    }
}

// A press made while another program's window is active is dropped: SDL
// reads the controller whichever window the player looks at.
void Controllers::press(PadPress press, int from)
{
    if (!game_.active()) return;
    // Set before the pause is looked at, so that the controller that ends the pause is the one
    // whose removal holds it next time.
    inUse_ = from;
    // The player is back at the controls after pulling one out: this press
    // only ends the pause.
    if (pause_.heldFor(Pause::Reason::ControllerGone)) {
        pause_.release(Pause::Reason::ControllerGone);
        return;
    }
    // A press also queues behind earlier ones when nothing holds input any more, or it would
    // overtake them before the next poll().
    if (InputHold::anyHolding() || !waiting_.empty()) {
        waiting_.push_back(press);
    } else {
        deliver(press, game_);
    }
}

// From START until the game's end box is closed.
bool Controllers::inAGame() const
{
    const Phase now = game_.phase().phase();
    return now == Phase::Playing || now == Phase::EndBox;
}

}  // namespace moko
