// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/form1.h"
#include "tests/support/recording_surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace moko {

// A game on the recording surface, loaded as the window loads it.
class Game : public ::testing::Test {
protected:
    Game() { form.Form_Load(); }

    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i) form.Timer1_Timer();
    }

    void press(std::int16_t keyCode) { form.Form_KeyDown(keyCode, 0); }

    // The arrow on the indicator, as a direction number, if one is up.
    std::optional<int> arrow() const
    {
        switch (surface.picture(Element::houkou)) {
        case Element::ya0: return 0;
        case Element::ya1: return 1;
        case Element::ya2: return 2;
        case Element::ya3: return 3;
        default: return std::nullopt;
        }
    }

    // Ticks until an arrow is up (drawing it from `random`), then presses the
    // key that matches it. The arrow of the last attempt stays on the
    // indicator until the next tick, so there is always one tick first.
    void climbOneStep(double random = 0.6)
    {
        for (int guard = 0; guard < 100; ++guard) {
            if (form.count >= 24 && form.shown == 0) surface.queueRandom(random);
            tick();
            if (arrow()) break;
        }
        ASSERT_TRUE(arrow()) << "no arrow came up";
        press(static_cast<std::int16_t>(37 + *arrow()));
    }

    // Presses until the tick that completes the climb; returns the presses.
    int climb()
    {
        const double score = form.score;
        int presses = 0;
        while (form.score == score && presses < 100) {
            climbOneStep();
            ++presses;
            if (form.ypos < 50) tick();
        }
        return presses;
    }

    RecordingSurface surface;
    Form1 form{surface};
};

}  // namespace moko
