// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/game_events.h"

#include <functional>
#include <utility>

namespace moko {

// Fits the help text's font once, before the first help page runs: measuring
// its many glyphs touches font pages that the title and play never need. The
// score line's is fitted with the title's, so START has nothing to fit.
class PlayFonts : public GameEvents {
public:
    explicit PlayFonts(std::function<void()> fit) : fit_(std::move(fit)) {}
    void helpClicked() override { fitOnce(); }

private:
    void fitOnce()
    {
        if (fit_) std::exchange(fit_, nullptr)();
    }
    std::function<void()> fit_;
};

}  // namespace moko
