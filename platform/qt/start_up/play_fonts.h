// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/game_event.h"

#include <functional>
#include <utility>

namespace moko {

// Fits the help text's and the score line's fonts once, when first needed:
// as the first game starts or the help page shows, before either writes a
// line; not at the title, which shows neither and so keeps the font pages
// that fitting them would touch.
class PlayFonts : public GameListener {
public:
    explicit PlayFonts(std::function<void()> fit) : fit_(std::move(fit)) {}
    void heard(const GameEvent& event) override
    {
        if (std::holds_alternative<event::GameStarted>(event) || std::holds_alternative<event::HelpShown>(event)) {
            fitOnce();
        }
    }

private:
    void fitOnce()
    {
        if (fit_) std::exchange(fit_, nullptr)();
    }
    std::function<void()> fit_;
};

}  // namespace moko
