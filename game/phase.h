// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/game_event.h"

#include <cstdint>

namespace moko {

// Where the game is: the title, the help page, a game, or the box that ends one.
enum class Phase : std::uint8_t { Title, Help, Playing, EndBox };

// The one answer to where the game is, followed from the game's events: a
// game from START until it ends, the end box from then until the rules go
// back to the title. Heard before any other listener, so they all read the
// phase the event leads to.
class PhaseFollower : public GameListener {
public:
    Phase phase() const { return phase_; }
    bool playing() const { return phase_ == Phase::Playing; }

    void heard(const GameEvent& event) override { follow(event); }

protected:
    // Whether the phase changed.
    bool follow(const GameEvent& event)
    {
        const Phase before = phase_;
        std::visit(Handlers{[this](const event::TitleShown&) { phase_ = Phase::Title; },
                            [this](const event::HelpShown&) { phase_ = Phase::Help; },
                            [this](const event::GameStarted&) { phase_ = Phase::Playing; },
                            [this](const event::GameEnded&) { phase_ = Phase::EndBox; }, [](const auto&) {}},
                   event);
        return phase_ != before;
    }

private:
    Phase phase_ = Phase::Title;
};

}  // namespace moko
