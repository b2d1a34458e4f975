// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "sound/sound_cues.h"
#include "game/form1.h"
#include "tests/support/recording_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace moko::sound {
namespace {

// The rules on a recording surface that tells the phase and then the cues
// what happens, as the window does; the player notes each sound with the tick
// it came in.
class Heard : public ::testing::Test, private SoundPlayer {
protected:
    Heard()
    {
        surface.tell(phase);
        surface.tell(cues);
        form.Form_Load();
    }

    void start() { form.START_Click(); }
    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            ++ticks;
            form.Timer1_Timer();
        }
    }
    void press(std::int16_t keyCode) { form.Form_KeyDown(keyCode, 0); }
    // Ticks until the arrow is up, then the key that matches it.
    void climbOneStep()
    {
        surface.queueRandom(0.3);  // up
        while (form.count < 25) tick();
        press(38);
    }
    int count(Cue cue) const { return static_cast<int>(std::ranges::count(heard, cue, &std::pair<int, Cue>::second)); }
    std::vector<Cue> cuesOnly() const
    {
        std::vector<Cue> only;
        for (const auto& [tick, cue] : heard) only.push_back(cue);
        return only;
    }

    void prepare() override { ++prepared; }
    void play(Cue cue) override { heard.emplace_back(ticks, cue); }

    RecordingSurface surface;
    Form1 form{surface};
    PhaseFollower phase;
    SoundCues cues{*this, phase};
    int ticks = 0;
    int prepared = 0;
    std::vector<std::pair<int, Cue>> heard;
};

TEST_F(Heard, TheTitleIsSilentAndStartPreparesTheSound)
{
    press(37);
    press(38);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(prepared, 0);
    start();
    EXPECT_EQ(prepared, 1);
}

TEST_F(Heard, TheCircleTicksAsItChangesSizeThenEachArrowHasItsOwnCue)
{
    const std::pair<double, Cue> draws[] = {
        {0.1, Cue::ArrowLeft}, {0.3, Cue::ArrowUp}, {0.6, Cue::ArrowRight}, {0.9, Cue::ArrowDown}};
    start();
    // The title's large circle turns small in the first tick.
    surface.queueRandom(0.5);
    tick(36);
    EXPECT_EQ(heard.front(), std::make_pair(1, Cue::Pulse));
    for (const auto& [random, arrow] : draws) {
        SCOPED_TRACE(random);
        heard.clear();
        ticks = 0;
        surface.queueRandom(random);
        tick(25);
        // Small, large, small, large, small: the arrow comes in tick 25.
        EXPECT_EQ(heard, (std::vector<std::pair<int, Cue>>{
                             {7, Cue::Pulse}, {11, Cue::Pulse}, {17, Cue::Pulse}, {21, Cue::Pulse}, {25, arrow}}));
        tick(11);  // missed: the arrow goes, and no sound says so
        EXPECT_EQ(heard.size(), 5u);
    }
}

TEST_F(Heard, KeysSoundRightOrWrongAsTheyAreJudged)
{
    start();
    press(38);  // early
    surface.queueRandom(0.6);
    tick(25);
    heard.clear();
    press(39);  // right
    press(39);  // a second press: too early for the next arrow
    surface.queueRandom(0.6);
    tick(25);
    press(37);  // wrong
    surface.queueRandom(0.6);
    tick(36);
    press(39);  // late
    EXPECT_EQ(cuesOnly(), (std::vector<Cue>{Cue::Right, Cue::Wrong, Cue::Pulse, Cue::Pulse, Cue::Pulse, Cue::Pulse,
                                            Cue::ArrowRight, Cue::Wrong, Cue::Pulse, Cue::Pulse, Cue::Pulse, Cue::Pulse,
                                            Cue::ArrowRight, Cue::Wrong}));
}

TEST_F(Heard, ClimbsAreHeardAndTheTenthIsTheFanfare)
{
    start();
    for (int climb = 1; climb <= 10; ++climb) {
        while (count(Cue::Climb) < climb) climbOneStep();
    }
    while (count(Cue::Congratulation) == 0) climbOneStep();
    EXPECT_EQ(count(Cue::Climb), 10);
    EXPECT_EQ(count(Cue::Wrong), 0);
    EXPECT_EQ(count(Cue::GameOver), 0);
    EXPECT_EQ(count(Cue::Beat), 0);
    EXPECT_EQ(heard.back().second, Cue::Congratulation);
    // The title that follows is silent.
    surface.queueRandom(0.5);
    tick(40);
    EXPECT_EQ(heard.back().second, Cue::Congratulation);
}

TEST_F(Heard, TheLastTenSecondsBeatThenGameOverFallsAndTheTitleStaysSilent)
{
    for (int i = 0; i < 100; ++i) surface.queueRandom(0.3);
    start();
    // Four wrong keys, each four ticks before the time-out, bring the
    // attempts round so that the tick that ends the game draws an arrow.
    int wrong = 0;
    while (ticks < 976) {
        tick();
        if (form.count == 28 && wrong < 4) {
            press(65);
            ++wrong;
        }
    }
    ASSERT_EQ(form.count, 0);
    heard.clear();
    tick(25);
    EXPECT_EQ(count(Cue::GameOver), 1);
    EXPECT_EQ(heard.back().second, Cue::GameOver);
    EXPECT_EQ(count(Cue::Climb), 0);
    EXPECT_EQ(surface.picture(Element::houkou), Element::ya1);  // drawn on the title, not heard

    // The next game: the label shows 10 from tick 801, 1 up to tick 1000.
    heard.clear();
    start();
    tick(800);
    EXPECT_EQ(count(Cue::Beat), 0);
    tick(1);
    EXPECT_EQ(count(Cue::Beat), 1);
    tick(199);
    EXPECT_EQ(count(Cue::Beat), 10);
    tick(1);
    EXPECT_EQ(count(Cue::Beat), 10);
    EXPECT_EQ(heard.back().second, Cue::GameOver);
}

}  // namespace
}  // namespace moko::sound
