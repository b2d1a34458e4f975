// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/elements.h"
#include "platform/surface.h"

#include <array>
#include <cstdint>

namespace moko {

// The game: its seven variables and the handlers of the window's events.
// The windowing layer raises Form_Load once when the window is built, then
// hands every click, key and tick to the matching handler, one at a time.
class Form1 {
public:
    explicit Form1(Surface& surface);

    // The game variables. They start empty, which the game treats as 0.
    double ypos = 0;    // top of the pig on the tree, pixels; 200 at the foot, larger is lower
    double count = 0;   // ticks counted in the current attempt
    double shown = 0;   // 1 once this attempt's arrow is up
    double dir = 0;     // the arrow drawn: 0 left, 1 up, 2 right, 3 down
    double limit = 0;   // extra ticks the arrow stays up after the tick that draws it
    double score = 0;   // climbs completed in this game
    double remain = 0;  // time left for this climb

    void Form_Load();
    void START_Click();
    void Timer1_Timer();
    void Form_KeyDown(std::int16_t KeyCode, std::int16_t Shift);
    void aso_Click();
    void Command1_Click();

private:
    void endGame(const char* title, bool won);
    void completeClimb();
    void writeScore();
    // The indicator's picture, set and told of when it changes.
    void showCircle(bool large, bool pulse);

    // Kept only to say what happened; the game itself never reads them.
    enum class Indicator : std::uint8_t { Small, Large, Arrow };
    Indicator indicator_ = Indicator::Large;
    int ticksSinceStart_ = 0;
    bool unanswered_ = false;  // the last arrow went unanswered and no key has come since

    Surface& surface_;
    TextSurface window_;
    TextSurface Picture1;
    Control start, aso;
    Label Label1;
    Timer Timer1;
    std::array<Picture, 3> buta;
    std::array<Picture, 2> maru;
    std::array<Picture, 4> ya;
    Picture houkou;
};

}  // namespace moko
