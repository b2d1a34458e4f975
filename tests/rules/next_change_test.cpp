// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "game/form1.h"
#include "game/next_change.h"
#include "tests/support/recording_surface.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

namespace moko {
namespace {

// What the player sees of the window's elements.
struct Shown {
    std::array<bool, elementCount> visible{};
    std::array<Element, elementCount> picture{};
    std::array<std::pair<double, double>, elementCount> position{};
    std::array<std::string, elementCount> caption{};
    int timerPeriod = 0;
    bool operator==(const Shown&) const = default;
};

Shown shown(const RecordingSurface& surface)
{
    Shown now;
    for (std::size_t i = 0; i < elementCount; ++i) {
        const auto element = static_cast<Element>(i);
        now.visible[i] = surface.visible(element);
        now.picture[i] = surface.picture(element);
        now.position[i] = surface.position(element);
        now.caption[i] = surface.caption(element);
    }
    now.timerPeriod = surface.timerPeriod();
    return now;
}

// Games from many states (any score, time left, place in the attempt, height,
// an arrow up or not), with keys at random: every tick the prediction lets a
// clock skip must show nothing new, write only what the last tick wrote, and
// raise no event. After a key nothing is predicted: the next tick is shown.
TEST(NextChange, NeverLaterThanTheTickThatChangesWhatIsSeen)
{
    std::mt19937 random(20261214);
    const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    long ticks = 0, skipped = 0;
    for (int game = 0; game < 400; ++game) {
        RecordingSurface surface;
        Form1 form(surface);
        form.Form_Load();
        form.score = below(10);
        form.limit = game % 3 == 0 ? below(14) - 2 : 10 - form.score;
        for (int t = below(1000); t > 0; --t) form.remain -= 0.05;
        form.count = below(40);
        form.shown = form.count >= 25 ? below(2) : 0;
        form.ypos = std::array{200.0, 130.0, 55.0, 45.0}[static_cast<std::size_t>(below(4))];
        for (int r = 0; r < 200; ++r) surface.queueRandom(std::uniform_real_distribution<double>(0, 1)(random));
        form.START_Click();
        surface.takeEvents();

        int quiet = 0;  // ticks still predicted to change nothing
        std::vector<RecordingSurface::Line> lastLines;
        for (int t = 0; t < 1200 && surface.timerPeriod() > 0; ++t) {
            if (below(16) == 0) {
                form.Form_KeyDown(static_cast<std::int16_t>(36 + below(6)), 0);
                quiet = 0;
            }
            surface.takeEvents();
            const Shown before = shown(surface);
            const double remain = form.remain, count = form.count;
            form.Timer1_Timer();
            ++ticks;
            std::vector<RecordingSurface::Line> lines = surface.takeLines();
            const std::vector<GameEvent> events = surface.takeEvents();
            if (quiet > 0) {
                ++skipped;
                --quiet;
                ASSERT_TRUE(events.empty()) << "game " << game << " remain " << remain << " count " << count;
                ASSERT_TRUE(surface.takeBoxes().empty()) << "game " << game;
                ASSERT_TRUE(shown(surface) == before) << "game " << game << " remain " << remain << " count " << count;
                ASSERT_EQ(lines, lastLines) << "game " << game;
            } else {
                const int ahead = ticksUntilChange(form);
                ASSERT_GE(ahead, 1);
                quiet = ahead - 1;
            }
            lastLines = std::move(lines);
        }
    }
    // Most ticks only count: that is what the clock saves.
    EXPECT_GT(skipped * 2, ticks) << skipped << " of " << ticks;
}

}  // namespace
}  // namespace moko
