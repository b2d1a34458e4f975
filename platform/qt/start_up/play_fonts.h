// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/game_event.h"

#include <functional>
#include <utility>

namespace moko {

// Fits the help text's font once, when first needed: as the help page shows,
// before it writes a line. Measuring its many glyphs touches font pages that
// the title and play never need; the score line's is fitted with the title's,
// so the first START has nothing to fit.
class PlayFonts : public GameListener {
public:
    explicit PlayFonts(std::function<void()> fit) : fit_(std::move(fit)) {}
    void heard(const GameEvent& event) override
    {
        if (std::holds_alternative<event::HelpShown>(event)) fitOnce();
    }

private:
    void fitOnce()
    {
        if (fit_) std::exchange(fit_, nullptr)();
    }
    std::function<void()> fit_;
};

}  // namespace moko
