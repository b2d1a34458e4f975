// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/game_events.h"

#include <functional>
#include <utility>

namespace moko {

// Fits the help text's and the score line's fonts once, when first needed:
// before the first START or help page runs, not at the title, which shows
// neither and so keeps the font pages that fitting them would touch.
class PlayFonts : public GameEvents {
public:
    explicit PlayFonts(std::function<void()> fit) : fit_(std::move(fit)) {}
    void startClicked() override { fitOnce(); }
    void helpClicked() override { fitOnce(); }

private:
    void fitOnce()
    {
        if (fit_) std::exchange(fit_, nullptr)();
    }
    std::function<void()> fit_;
};

}  // namespace moko
