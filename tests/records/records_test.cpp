// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// What a record is, how games rank, and the keeper fed the game's events.
#include "records/best_games.h"
#include "records/record.h"
#include "records/record_keeper.h"
#include "game/form1.h"
#include "game/rules.h"
#include "tests/support/recording_surface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace moko::records {
namespace {

constexpr std::int64_t someDay = 1797199200;  // 2026-12-13T22:00:00Z

TEST(Record, lineReadsBackAsTheSameGame)
{
    const Record game{someDay + 45, 70, 9, 8625};
    EXPECT_EQ(line(game), "date=2026-12-13T22:00:45Z speed=70 score=9 time=431.25\n");
    const std::string text = line(game);
    EXPECT_EQ(parse(std::string_view(text).substr(0, text.size() - 1)), game);
    // Leap days and the ends of the years the file takes.
    for (const std::int64_t date : {951782400LL /* 2000-02-29 */, 946684800LL, 32503679999LL /* 2999-12-31T23:59:59 */}) {
        const std::string kept = line({date, 100, 0, 1});
        EXPECT_EQ(parse(std::string_view(kept).substr(0, kept.size() - 1))->date, date) << kept;
    }
}

TEST(Record, linesThatAreNoGameAreRefused)
{
    const std::vector<std::string> refused{
        "",
        "garbage",
        "date=2026-12-13T22:00:45Z speed=100 score=9",                  // no time
        "date=2026-12-13T22:00:45Z speed=100 score=11 time=431.25",     // a score past a win
        "date=2026-12-13T22:00:45Z speed=100 score=-1 time=431.25",
        "date=2026-12-13T22:00:45Z speed=100 score=0 time=50.10",       // longer than one climb allows
        "date=2026-12-13T22:00:45Z speed=100 score=10 time=500.55",     // ten climbs take less
        "date=2026-12-13T22:00:45Z speed=100 score=3 time=0.00",
        "date=2026-12-13T22:00:45Z speed=100 score=3 time=12.34",       // not whole ticks
        "date=2026-12-13T22:00:45Z speed=100 score=3 time=12.3",
        "date=2026-12-13T22:00:45Z speed=19 score=3 time=12.35",        // no such speed
        "date=2026-12-13T22:00:45Z speed=101 score=3 time=12.35",
        "date=2026-13-13T22:00:45Z speed=100 score=3 time=12.35",       // month 13
        "date=2026-02-29T22:00:45Z speed=100 score=3 time=12.35",       // no leap year
        "date=2026-12-13T24:00:00Z speed=100 score=3 time=12.35",
        "date=1999-12-31T23:59:59Z speed=100 score=3 time=12.35",       // before the game's time
        "date=3000-01-01T00:00:00Z speed=100 score=3 time=12.35",
        "date=2026-12-13T22:00:45 speed=100 score=3 time=12.35",        // no zone
        "date=2026-12-13T22:00:45Z speed=100 score=3 score=4 time=12.35",
        "date=2026-12-13T22:00:45Z  speed=100 score=3 time=12.35",      // two spaces
        std::string("date=2026-12-13T22:00:45Z speed=100 score=3\0 time=12.35", 56),
    };
    for (const auto& text : refused)
        EXPECT_FALSE(parse(text)) << text;
    // The fields in another order, and one the game does not know, still read.
    EXPECT_TRUE(parse("time=12.35 score=3 player=moko speed=100 date=2026-12-13T22:00:45Z"));
}

// Ranking: score first, then the shorter time, then the earlier date.
TEST(BestGames, ranksByScoreThenTimeThenDate)
{
    struct Case {
        const char* what;
        Record a, b;
    };
    const std::vector<Case> cases{
        {"a higher score", {someDay, 100, 5, 9000}, {someDay, 100, 4, 900}},
        {"a win above every loss", {someDay, 100, 10, 10000}, {someDay, 100, 9, 400}},
        {"the shorter time at one score", {someDay, 100, 5, 3000}, {someDay, 100, 5, 3001}},
        {"the earlier game at one score and time", {someDay, 100, 5, 3000}, {someDay + 1, 100, 5, 3000}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(better(c.a, c.b)) << c.what;
        EXPECT_FALSE(better(c.b, c.a)) << c.what;
        BestGames best;
        best.add(c.b);
        EXPECT_EQ(best.add(c.a), 1) << c.what;
        EXPECT_EQ(best.placeOf(c.b), 2) << c.what;
    }
}

TEST(BestGames, keepsTheTenBestOfEachSpeedApart)
{
    BestGames best;
    // Eleven games at 100 %, scores 0 to 10: the worst falls out.
    for (int score = 0; score <= 10; ++score)
        best.add({someDay + score, 100, score, 100 * (score + 1)});
    EXPECT_EQ(best.add({someDay, 100, 0, 50}), 0);  // below the tenth
    ASSERT_EQ(best.of(100).size(), BestGames::kept);
    EXPECT_EQ(best.of(100).front().score, 10);
    EXPECT_EQ(best.of(100).back().score, 1);
    // A slow game does not push one out at 100 %, and has its own table.
    EXPECT_EQ(best.add({someDay, 50, 0, 7}), 1);
    EXPECT_EQ(best.of(100).size(), BestGames::kept);
    EXPECT_EQ(best.of(50).size(), 1u);
    EXPECT_TRUE(best.of(60).empty());
    EXPECT_TRUE(best.of(19).empty());
    // A speed between the menu's steps (--speed 75) is a speed of its own.
    EXPECT_EQ(best.add({someDay, 75, 0, 9}), 1);
    EXPECT_EQ(best.played(), (std::vector<int>{100, 75, 50}));
    // A game equal to the tenth does not take its place.
    EXPECT_EQ(best.add(best.of(100).back()), 0);
    EXPECT_EQ(best.add({someDay, 100, 1, 1}), 10);
}

struct Fed {
    int speed = 100;
    std::vector<Record> kept;
    RecordKeeper keeper{[this] { return speed; }, [] { return someDay; },
                        [this](const Record& game) { kept.push_back(game); }};
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            keeper.ticked();
    }
};

TEST(RecordKeeper, keepsTheGameTheRulesEnd)
{
    // The rules themselves, told to the keeper: a player who never presses
    // loses in the climb's last tick with no score.
    Fed fed;
    RecordingSurface surface;
    surface.tell(fed.keeper);
    Form1 form(surface);
    form.Form_Load();
    form.START_Click();
    for (int tick = 0; tick < rules::ticksPerClimb; ++tick) {
        if (form.count >= 24)
            surface.queueRandom(0.5);
        form.Timer1_Timer();
        fed.ticks(1);
    }
    ASSERT_EQ(fed.kept.size(), 1u);
    EXPECT_EQ(fed.kept[0], (Record{someDay, 100, 0, ticksPerClimb}));

    // A won game is kept as the rules tell it.
    fed.keeper.heard(event::GameStarted{});
    fed.keeper.heard(event::GameEnded{true, 10, 3776});
    ASSERT_EQ(fed.kept.size(), 2u);
    EXPECT_EQ(fed.kept[1], (Record{someDay, 100, 10, 3776}));
}

TEST(RecordKeeper, countsOneGameFromStartToItsEndAtTheSlowestSpeed)
{
    Fed fed;
    // A game left by closing the window, then a new one: only the new one counts.
    fed.keeper.heard(event::GameStarted{});
    fed.speed = 50;
    fed.ticks(300);
    fed.speed = 80;
    fed.keeper.heard(event::GameStarted{});
    fed.ticks(10);
    fed.speed = 60;
    fed.ticks(10);
    fed.speed = 90;
    fed.ticks(10);
    fed.keeper.heard(event::GameEnded{false, 2, 30});
    ASSERT_EQ(fed.kept.size(), 1u);
    EXPECT_EQ(fed.kept[0], (Record{someDay, 60, 2, 30}));
    EXPECT_EQ(seconds(fed.kept[0].ticks), "1.50");
    // Slowed for the last tick alone, the game counts at that speed.
    fed.keeper.heard(event::GameStarted{});
    fed.speed = 20;
    fed.keeper.heard(event::GameEnded{false, 0, 1});
    ASSERT_EQ(fed.kept.size(), 2u);
    EXPECT_EQ(fed.kept[1].speed, 20);
}

}  // namespace
}  // namespace moko::records
