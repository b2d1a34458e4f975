// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "tests/support/game.h"

#include <string>
#include <vector>

namespace moko {
namespace {

using Box = RecordingSurface::Box;

// The body makes no Form_Load call, yet one reseed is counted: the form is already loaded when the
// test starts. Other tests lean on these values, above all the foot at 200 and the full clock of
// 51.
TEST_F(Game, LoadingPutsTheGameOnItsTitle)
{
    EXPECT_EQ(form.ypos, 200);
    EXPECT_EQ(form.shown, 0);
    EXPECT_EQ(form.limit, 10);
    EXPECT_EQ(form.score, 0);
    EXPECT_EQ(form.remain, 51);
    EXPECT_EQ(form.count, 0);
    EXPECT_EQ(form.dir, 0);
    // Period 0 means the timer is stopped; START_Click sets it to 1.
    EXPECT_EQ(surface.timerPeriod(), 0);
    EXPECT_EQ(surface.reseeds(), 1);
    EXPECT_EQ(surface.picture(Element::buta0), Element::buta2);
    EXPECT_EQ(surface.picture(Element::houkou), Element::maru0);
    EXPECT_FALSE(surface.visible(Element::Picture1));
    EXPECT_TRUE(surface.visible(Element::start));
    EXPECT_TRUE(surface.visible(Element::aso));
}

// The height and count are set to values a load does not leave, 120 and 7 against 200 and 0, so a
// reset inside START_Click would show.
TEST_F(Game, StartArmsTheTimerAndHidesTheButtonsOnly)
{
    form.ypos = 120;
    form.count = 7;
    form.START_Click();
    EXPECT_EQ(surface.timerPeriod(), 1);
    EXPECT_FALSE(surface.visible(Element::start));
    EXPECT_FALSE(surface.visible(Element::aso));
    EXPECT_EQ(form.ypos, 120);
    EXPECT_EQ(form.count, 7);
}

TEST_F(Game, EachTickWritesTheScoreAndDrawsThePigAtItsHeight)
{
    form.score = 3;
    form.ypos = 150;
    form.START_Click();
    tick();
    const std::vector<RecordingSurface::Line> expected{{Element::Form1, "SCORE 3", 180, 0}};
    EXPECT_EQ(surface.takeLines(), expected);
    EXPECT_EQ(surface.position(Element::buta0), (std::pair<double, double>{104, 150}));
}

// What the indicator shows in each tick of an attempt: a pulse of 24 ticks,
// the arrow from tick 25 for limit + 1 ticks, then the time-out.
struct Level {
    // In the three levels below score and limit add up to 10, as they do in play after a climb.
    double score;
    double limit;
    // GoogleTest calls this to print the parameter; without it a failure would show the struct's
    // raw bytes.
    friend void PrintTo(const Level& level, std::ostream* out) { *out << "limit " << level.limit; }
};

class AttemptTimeline : public Game, public ::testing::WithParamInterface<Level> {};

// Plays one attempt from count 0 with no key pressed, so nothing but the ticks moves it on.
TEST_P(AttemptTimeline, PulsesThenShowsTheArrowUntilTimeOut)
{
    form.score = GetParam().score;
    form.limit = GetParam().limit;
    surface.queueRandom(0.8);  // down
    // The arrow stands for limit + 1 ticks from tick 25, so the time-out falls at 25 + limit + 1.
    // With limit 10 that is ticks 25 to 35 and a time-out in 36; with limit 1, ticks 25 and 26 and
    // a time-out in 27.
    const int timeOut = 26 + static_cast<int>(GetParam().limit);
    for (int t = 1; t <= timeOut; ++t) {
        tick();
        Element expected;
        if (t <= 24) {
            // The pulse repeats every ten ticks: maru1 for six, maru0 for four. Ticks 1 to 6 give
            // m 0 to 5, ticks 7 to 10 give 6 to 9, and tick 24 cuts the third round short at m 3.
            const int m = (t - 1) % 10;
            expected = m <= 5 ? Element::maru1 : Element::maru0;
        } else if (t < timeOut) {
            expected = Element::ya3;
        } else {
            expected = Element::maru1;
        }
        ASSERT_EQ(surface.picture(Element::houkou), expected) << "tick " << t;
        // The time-out tick itself puts count and shown back to 0, so the next tick is tick 1 of a
        // new attempt.
        ASSERT_EQ(form.count, t < timeOut ? t : 0) << "tick " << t;
        ASSERT_EQ(form.shown, t >= 25 && t < timeOut ? 1 : 0) << "tick " << t;
    }
    // The draw of 0.8 lies in the last quarter, 3, and the time-out does not clear it.
    EXPECT_EQ(form.dir, 3);
    EXPECT_EQ(form.ypos, 200) << "a missed arrow costs no height";
}

// The names become limit10, limit4 and limit1. The cast matters: to_string of a double would add a
// decimal point, which GoogleTest does not allow in a test name.
INSTANTIATE_TEST_SUITE_P(Levels, AttemptTimeline, ::testing::Values(Level{0, 10}, Level{6, 4}, Level{9, 1}),
                         [](const auto& info) { return "limit" + std::to_string(static_cast<int>(info.param.limit)); });

TEST_F(Game, DirectionIsTheRandomValueInQuarters)
{
    const std::vector<std::pair<double, Element>> draws{{0.0, Element::ya0},  {0.2499, Element::ya0},
                                                        {0.25, Element::ya1}, {0.5, Element::ya2},
                                                        {0.74, Element::ya2}, {0.9999999999, Element::ya3}};
    for (const auto& [random, arrow] : draws) {
        // Count 24 with no arrow up makes the next tick the one that draws. Both must be set again
        // in each round, since the tick before left them at 25 and 1.
        form.count = 24;
        form.shown = 0;
        surface.queueRandom(random);
        tick();
        EXPECT_EQ(surface.picture(Element::houkou), arrow) << random;
    }
}

// A tick takes 0.05 off the clock, so 1000 ticks bring 51 down to 1, which still plays on; tick
// 1001 goes below 1 and ends the game.
TEST_F(Game, TheClockRunsOutInTick1001)
{
    form.START_Click();
    for (int t = 1; t <= 1000; ++t) {
        // With no key pressed, attempts time out one after another and new arrows keep coming. A
        // value is queued before every tick, so whichever tick draws finds one.
        surface.queueRandom(0.3);
        tick();
        // Whole-number division holds each figure for 20 ticks: ticks 1 to 20 show 50, tick 21
        // shows 49, and tick 1000 shows 50 - 49 = 1.
        const std::string expected = "残り " + std::to_string(50 - (t - 1) / 20);
        ASSERT_EQ(surface.caption(Element::Label1), expected) << "tick " << t;
        ASSERT_TRUE(surface.takeBoxes().empty()) << "tick " << t;
    }
    std::vector<Box> seen;
    // The handler runs while the box is up, in the middle of the tick. The alarmed face and the
    // running timer can be seen only there, because the reset has replaced both by the time tick()
    // returns.
    surface.onMessageBox([&](const Box& box) {
        seen.push_back(box);
        EXPECT_EQ(surface.picture(Element::buta0), Element::buta1) << "the pig is alarmed";
        EXPECT_EQ(surface.timerPeriod(), 1) << "the timer stops only after the box";
    });
    surface.queueRandom(0.3);
    tick();
    EXPECT_EQ(surface.caption(Element::Label1), "残り 0");
    EXPECT_EQ(seen, (std::vector<Box>{{"GAME OVER", "SCORE 0"}}));
    EXPECT_EQ(surface.timerPeriod(), 0);
    EXPECT_TRUE(surface.visible(Element::start));
    EXPECT_EQ(form.remain, 51);
}

// A right press takes 10 off ypos. From 200, fifteen presses reach 50, which does not yet pass the
// top, so a sixteenth is needed. From just over 199, fifteen reach just over 49, which does.
TEST_F(Game, AClimbTakesSixteenPressesFromTheResetAndFifteenAfterASlide)
{
    form.START_Click();
    EXPECT_EQ(climb(), 16);
    EXPECT_EQ(form.score, 1);
    EXPECT_GE(form.ypos, 199);
    EXPECT_LT(form.ypos, 199.01);
    EXPECT_EQ(climb(), 15);
    EXPECT_EQ(form.score, 2);
    // A wrong press at the foot is clamped to 200: sixteen again.
    form.count = 30;
    // Code 65 belongs to no arrow key, so the press is wrong whichever arrow is up.
    press(65);
    EXPECT_EQ(form.ypos, 200);
    EXPECT_EQ(climb(), 16);
}

TEST_F(Game, TheTickThatPassesTheTopSlidesThePigBackInsideIt)
{
    form.START_Click();
    form.ypos = 40;
    form.score = 4;
    form.remain = 30;
    const long movesBefore = surface.moves();
    tick();
    // From 40 back to 199 is 159 units, so more than 15000 moves means steps of about 0.01.
    // Drawing the slide in one jump would fail here.
    EXPECT_GT(surface.moves() - movesBefore, 15000) << "every step of the slide is a move";
    // The last move drawn must agree with the height the rules go on with.
    EXPECT_EQ(surface.position(Element::buta0).second, form.ypos);
    EXPECT_EQ(form.score, 5);
    EXPECT_EQ(form.remain, 51);
    // The limit is worked out from the new score, 10 - 5, and not from the old one.
    EXPECT_EQ(form.limit, 5);
    EXPECT_EQ(surface.picture(Element::buta0), Element::buta2);
}

TEST_F(Game, TheTenthClimbWinsAndResets)
{
    form.START_Click();
    std::vector<Box> seen;
    surface.onMessageBox([&](const Box& box) {
        seen.push_back(box);
        EXPECT_EQ(surface.picture(Element::buta0), Element::buta1);
    });
    for (int climbs = 1; climbs <= 10; ++climbs) {
        climb();
        // The tenth climb has already reset score and limit when climb() returns, so they are
        // compared for the first nine alone.
        if (climbs < 10) {
            ASSERT_EQ(form.score, climbs);
            ASSERT_EQ(form.limit, 10 - climbs);
            ASSERT_TRUE(seen.empty());
        }
    }
    // The box still says 10 although the score is 0 afterwards: its text is made before the reset.
    EXPECT_EQ(seen, (std::vector<Box>{{"CONGRATURATION!!", "SCORE 10"}}));
    EXPECT_EQ(form.score, 0);
    EXPECT_EQ(form.limit, 10);
    EXPECT_EQ(form.ypos, 200);
    EXPECT_EQ(surface.timerPeriod(), 0);
    EXPECT_TRUE(surface.visible(Element::start));
    EXPECT_TRUE(surface.visible(Element::aso));
    EXPECT_EQ(surface.picture(Element::buta0), Element::buta2) << "normal face after the win";
}

// The clock is judged before the height. Its reset puts ypos back to 200, so the check for the top
// that follows finds the pig at the foot.
TEST_F(Game, RunningOutOfTimeAtTheTopCountsNoClimb)
{
    form.START_Click();
    form.ypos = 40;
    // One tick takes this to 0.99, just under the 1 at which the game ends.
    form.remain = 1.04;
    const long movesBefore = surface.moves();
    tick();
    EXPECT_EQ(surface.takeBoxes(), (std::vector<Box>{{"GAME OVER", "SCORE 0"}}));
    EXPECT_EQ(form.score, 0);
    EXPECT_EQ(form.ypos, 200);
    // The one move is the tick's ordinary drawing at 40, done before the clock is judged.
    EXPECT_EQ(surface.moves() - movesBefore, 1) << "no slide";
    EXPECT_EQ(surface.position(Element::buta0).second, 40) << "the pig stays where it was drawn";
}

// After the game-over reset the rest of the tick still runs, on count as it was.
struct AfterReset {
    // The state set before the tick; houkou, countAfter and shownAfter are what must be found
    // after it.
    double count, shown;
    Element houkou;
    double countAfter, shownAfter;
    friend void PrintTo(const AfterReset& c, std::ostream* out)
    {
        *out << "count " << c.count << ", shown " << c.shown;
    }
};

class RestOfTheTick : public Game, public ::testing::WithParamInterface<AfterReset> {};

TEST_P(RestOfTheTick, RunsOnTheResetState)
{
    const AfterReset& c = GetParam();
    form.START_Click();
    form.count = c.count;
    form.shown = c.shown;
    form.remain = 1.04;
    // Used only in the cases that draw an arrow: 0.3 lies in the second quarter, which is ya1.
    surface.queueRandom(0.3);
    tick();
    EXPECT_EQ(surface.picture(Element::houkou), c.houkou);
    EXPECT_EQ(form.count, c.countAfter);
    EXPECT_EQ(form.shown, c.shownAfter);
    EXPECT_EQ(surface.timerPeriod(), 0);
}

// The reset clears shown but not count, and that decides each outcome. At count 30 an arrow was
// up, yet shown is 0 again, so a new one is drawn. At count 35 the tick is the 36th, the time-out
// for the limit of 10 that the reset restores.
INSTANTIATE_TEST_SUITE_P(Counts, RestOfTheTick,
                         ::testing::Values(AfterReset{3, 0, Element::maru1, 4, 0},    // pulses
                                           AfterReset{8, 0, Element::maru0, 9, 0},    // pulses large
                                           AfterReset{24, 0, Element::ya1, 25, 1},    // a fresh arrow on the title
                                           AfterReset{30, 1, Element::ya1, 31, 1},    // shown is reset: a new arrow
                                           AfterReset{35, 1, Element::maru1, 0, 0}),  // the time-out fires
                         [](const auto& info) { return "count" + std::to_string(static_cast<int>(info.param.count)); });

TEST_F(Game, ANextGameStartsInTheArrowStateTheTitleLeft)
{
    form.START_Click();
    form.count = 24;
    form.remain = 1.04;
    surface.queueRandom(0.3);
    tick();  // game over; an arrow comes up on the title
    ASSERT_EQ(surface.picture(Element::houkou), Element::ya1);
    form.START_Click();
    tick();
    EXPECT_EQ(surface.picture(Element::houkou), Element::ya1) << "no new arrow, no pulse";
    // The second START_Click kept count at 25, so its first tick makes it 26. No value is queued
    // for that tick, as none should be drawn.
    EXPECT_EQ(form.count, 26);
    press(38);
    // The arrow left from the title counts as a real one: its key, 38 for ya1, lifts the pig by
    // 10.
    EXPECT_EQ(form.ypos, 190);
}

// Count, dir and ypos start away from their loaded values, so what the reset touches can be told
// from what it leaves.
TEST_F(Game, TheResetLeavesCountDirLabelAndPigPlaceAlone)
{
    form.START_Click();
    form.count = 17;
    form.dir = 2;
    form.ypos = 90;
    tick();
    // Taken after the tick, when the pig is drawn at 90. The reset moves ypos to 200 but draws
    // nothing, so picture and state differ until the next tick.
    const auto pigPlace = surface.position(Element::buta0);
    const std::string label = surface.caption(Element::Label1);
    form.Form_Load();
    EXPECT_EQ(form.count, 18);
    EXPECT_EQ(form.dir, 2);
    EXPECT_EQ(form.ypos, 200);
    EXPECT_EQ(surface.caption(Element::Label1), label);
    EXPECT_EQ(surface.position(Element::buta0), pigPlace);
    EXPECT_TRUE(surface.takeLines().size() == 1) << "only the tick's score line";
}

TEST_F(Game, HowToPlayShowsTheRulesAndBackResets)
{
    const std::vector<RecordingSurface::Line> rules{
        {Element::Picture1, "内容", 300, 500},
        {Element::Picture1, "制限時間内にぶたさんを木に登らせて下さい。", 0, 501},
        {Element::Picture1, "操作方法", 200, 1000},
        {Element::Picture1, "「↑」「↓」「←」「→」を右の表示にあわせて押す。", 0, 1001},
        {Element::Picture1, "押すタイミングが遅いとずり落ちます。", 0, 1002},
        {Element::Picture1, "もこ-ぺりりん  2026", 500, 3500},
    };
    form.aso_Click();
    EXPECT_TRUE(surface.visible(Element::Picture1));
    EXPECT_TRUE(surface.visible(Element::start)) << "the buttons are left as they are";
    EXPECT_EQ(surface.timerPeriod(), 0);
    EXPECT_EQ(surface.takeLines(), rules);
    form.aso_Click();
    EXPECT_EQ(surface.takeLines(), rules) << "a second click writes the same lines";

    // The score is made non-zero first, so that the 0 below proves a reset. The second reseed
    // shows the same, the first being that of the load.
    form.score = 4;
    form.Command1_Click();
    EXPECT_FALSE(surface.visible(Element::Picture1));
    EXPECT_EQ(form.score, 0);
    EXPECT_EQ(surface.reseeds(), 2);
}

}  // namespace
}  // namespace moko
