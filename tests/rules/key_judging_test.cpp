// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "tests/support/game.h"

#include <cctype>
#include <cstdint>
#include <string>

namespace moko {
namespace {

// One row of the table: the state set on the form before a single press, the key sent, and the
// ypos and count expected after it.
struct Press {
    const char* what;
    double count, shown, dir, ypos;
    std::int16_t key;
    double ypos_after, count_after;
    // GoogleTest finds this by argument-dependent lookup, so a failing row prints its description
    // instead of raw bytes.
    friend void PrintTo(const Press& p, std::ostream* out) { *out << p.what; }
};

class KeyPress : public Game, public ::testing::WithParamInterface<Press> {};

TEST_P(KeyPress, IsJudgedAgainstTheArrow)
{
    const Press& p = GetParam();
    form.count = p.count;
    form.shown = p.shown;
    form.dir = p.dir;
    form.ypos = p.ypos;
    press(p.key);
    EXPECT_EQ(form.ypos, p.ypos_after);
    EXPECT_EQ(form.count, p.count_after);
    // Expected of every row, whether the arrow was up or not.
    EXPECT_EQ(form.shown, 0);
    EXPECT_EQ(form.dir, p.dir);
}

// The key that matches is 37 + dir. A right press takes 10 off ypos (150 to 140), any other adds
// 10 but stops at 200, so 199.01 ends at 200 and not 209.01. A judged press sets count to 0; an
// early one leaves it, as 12 stays 12.
INSTANTIATE_TEST_SUITE_P(Keys, KeyPress,
                         ::testing::Values(Press{"left on left", 25, 1, 0, 150, 37, 140, 0},
                                           Press{"up on up", 30, 1, 1, 150, 38, 140, 0},
                                           Press{"right on right", 35, 1, 2, 150, 39, 140, 0},
                                           Press{"down on down", 26, 1, 3, 150, 40, 140, 0},
                                           Press{"up on left", 25, 1, 0, 150, 38, 160, 0},
                                           Press{"a letter while the arrow is up", 27, 1, 1, 150, 65, 160, 0},
                                           Press{"lowest code", 27, 1, 0, 150, -32768, 160, 0},
                                           Press{"highest code", 27, 1, 3, 150, 32767, 160, 0},
                                           Press{"early, before the arrow", 12, 0, 2, 150, 39, 160, 12},
                                           Press{"late, after the time-out", 0, 0, 2, 150, 39, 160, 0},
                                           Press{"early at the foot", 5, 0, 0, 200, 37, 200, 5},
                                           Press{"wrong at the foot", 25, 1, 0, 200, 40, 200, 0},
                                           Press{"wrong just after a slide", 25, 1, 0, 199.00999999996, 40, 200, 0},
                                           Press{"right at the foot", 25, 1, 0, 200, 37, 190, 0}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             // Test names may hold only letters, digits and underscores, and must
                             // stay unique after this replacement. The cast matters because
                             // isalnum is undefined for negative char values.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST_F(Game, EveryPressOutsideTheArrowCostsAStep)
{
    form.count = 10;
    form.ypos = 100;
    press(37);
    press(37);
    press(38);
    EXPECT_EQ(form.ypos, 130);
    EXPECT_EQ(form.count, 10);

    // shown is not set here, so the climb rests on count and dir: 130 falls to 120, then the
    // second press, with count back at 0, returns it to 130.
    form.count = 25;
    form.dir = 1;
    press(38);  // judged: climbs and ends the attempt
    press(38);  // a second press before the next arrow
    EXPECT_EQ(form.ypos, 130);
}

TEST_F(Game, KeysOnTheTitleStillMoveThePigForTheNextGame)
{
    press(65);
    press(65);
    form.count = 25;
    form.dir = 0;
    form.ypos = 100;
    press(37);
    // Starting must not reset ypos: the 90 reached from 100 by the last press carries over.
    form.START_Click();
    EXPECT_EQ(form.ypos, 90);
    EXPECT_EQ(form.count, 0);
}

}  // namespace
}  // namespace moko
