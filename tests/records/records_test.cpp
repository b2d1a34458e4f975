// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// What a record is, how games rank, and the keeper fed the game's events.
#include "game/form1.h"
#include "game/rules.h"
#include "records/best_games.h"
#include "records/game_tally.h"
#include "records/reading_worker.h"
#include "records/record.h"
#include "records/record_keeper.h"
#include "tests/support/recording_surface.h"

#include <gtest/gtest.h>

#include <atomic>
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
    for (const std::int64_t date :
         {951782400LL /* 2000-02-29 */, 946684800LL, 32503679999LL /* 2999-12-31T23:59:59 */}) {
        const std::string kept = line({date, 100, 0, 1});
        EXPECT_EQ(parse(std::string_view(kept).substr(0, kept.size() - 1))->date, date) << kept;
    }
}

TEST(Record, linesThatAreNoGameAreRefused)
{
    const std::vector<std::string> refused{
        "",
        "garbage",
        "date=2026-12-13T22:00:45Z speed=100 score=9",               // no time
        "date=2026-12-13T22:00:45Z speed=100 score=11 time=431.25",  // a score past a win
        "date=2026-12-13T22:00:45Z speed=100 score=-1 time=431.25",
        "date=2026-12-13T22:00:45Z speed=100 score=0 time=50.10",    // longer than one climb allows
        "date=2026-12-13T22:00:45Z speed=100 score=10 time=500.55",  // ten climbs take less
        "date=2026-12-13T22:00:45Z speed=100 score=3 time=0.00",
        "date=2026-12-13T22:00:45Z speed=100 score=3 time=12.34",  // not whole ticks
        "date=2026-12-13T22:00:45Z speed=100 score=3 time=12.3",
        "date=2026-12-13T22:00:45Z speed=19 score=3 time=12.35",  // no such speed
        "date=2026-12-13T22:00:45Z speed=101 score=3 time=12.35",
        "date=2026-13-13T22:00:45Z speed=100 score=3 time=12.35",  // month 13
        "date=2026-02-29T22:00:45Z speed=100 score=3 time=12.35",  // no leap year
        "date=2026-12-13T24:00:00Z speed=100 score=3 time=12.35",
        "date=1999-12-31T23:59:59Z speed=100 score=3 time=12.35",  // before the game's time
        "date=3000-01-01T00:00:00Z speed=100 score=3 time=12.35",
        "date=2026-12-13T22:00:45 speed=100 score=3 time=12.35",  // no zone
        "date=2026-12-13T22:00:45Z speed=100 score=3 score=4 time=12.35",
        "date=2026-12-13T22:00:45Z  speed=100 score=3 time=12.35",  // two spaces
        std::string("date=2026-12-13T22:00:45Z speed=100 score=3\0 time=12.35", 56),
    };
    for (const auto& text : refused) EXPECT_FALSE(parse(text)) << text;
    // The fields in another order, and one the game does not know, still read.
    EXPECT_TRUE(parse("time=12.35 score=3 player=moko speed=100 date=2026-12-13T22:00:45Z"));
}

// The arrow's speed and the player's reactions ride on the same line; lines
// without them (kept by an older game) still read, and an older game passes
// over them as fields it does not know.
TEST(Record, arrowSpeedAndReactionsAreKeptOnTheLine)
{
    const Record game{someDay + 45, 70, 9, 8625, 30, Reactions{150, 3, 5, 2, 312, 240}};
    const std::string text = line(game);
    EXPECT_EQ(text,
              "date=2026-12-13T22:00:45Z speed=70 score=9 time=431.25 arrow=30 right=150 wrong=3 early=5 late=2 "
              "median=312 fastest=240\n");
    EXPECT_LE(text.size(), 128u);  // far below what older games take as a line
    EXPECT_EQ(parse(std::string_view(text).substr(0, text.size() - 1)), game);
    // No right answer: no times.
    const Record idle{someDay, 100, 0, 1001, 100, Reactions{0, 0, 4, 0, 0, 0}};
    EXPECT_EQ(line(idle), "date=2026-12-13T22:00:00Z speed=100 score=0 time=50.05 right=0 wrong=0 early=4 late=0\n");
    EXPECT_EQ(parse("date=2026-12-13T22:00:00Z speed=100 score=0 time=50.05 right=0 wrong=0 early=4 late=0"), idle);
    // An older line: the arrow at 100 %, nothing measured.
    const auto older = parse("date=2026-12-13T22:00:45Z speed=100 score=9 time=431.25");
    ASSERT_TRUE(older);
    EXPECT_EQ(older->arrow, 100);
    EXPECT_FALSE(older->reactions);
    const std::vector<std::string> refused{
        "date=2026-12-13T22:00:45Z speed=100 score=9 time=431.25 arrow=9",
        "date=2026-12-13T22:00:45Z speed=100 score=9 time=431.25 arrow=101",
        "date=2026-12-13T22:00:45Z speed=100 score=9 time=431.25 right=3 wrong=0 early=0",  // a count missing
        "date=2026-12-13T22:00:45Z speed=100 score=9 time=431.25 right=3 wrong=0 early=0 late=0 median=300",
        "date=2026-12-13T22:00:45Z speed=100 score=9 time=431.25 right=3 wrong=0 early=0 late=0 median=300 "
        "fastest=301",  // quicker than its median
        "date=2026-12-13T22:00:45Z speed=100 score=9 time=431.25 right=0 wrong=0 early=0 late=0 median=300 "
        "fastest=200",  // timed, with nothing right
        "date=2026-12-13T22:00:45Z speed=100 score=9 time=431.25 right=-1 wrong=0 early=0 late=0",
    };
    for (const auto& bad : refused) EXPECT_FALSE(parse(bad)) << bad;
}

TEST(Record, datesAreIsoInUtc)
{
    EXPECT_EQ(isoDate(someDay + 45), "2026-12-13T22:00:45Z");
    EXPECT_EQ(isoDate(951782400), "2000-02-29T00:00:00Z");
    EXPECT_EQ(isoDate(32503679999), "2999-12-31T23:59:59Z");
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

TEST(BestGames, keepsTheTenBestOfEachKindApart)
{
    BestGames best;
    // Eleven games at 100 %: the worst falls out.
    for (int score = 1; score <= 10; ++score) best.add({someDay + score, 100, score, 100 * (score + 1)});
    EXPECT_EQ(best.add({someDay, 100, 1, 50}), 10);
    EXPECT_EQ(best.add({someDay, 100, 1, 60}), 0);  // below the tenth
    ASSERT_EQ(best.of({100, 100}).size(), BestGames::kept);
    EXPECT_EQ(best.of({100, 100}).front().score, 10);
    EXPECT_EQ(best.of({100, 100}).back().ticks, 50);
    // A slow game does not push one out at 100 %, and has its own table.
    EXPECT_EQ(best.add({someDay, 50, 1, 7}), 1);
    EXPECT_EQ(best.of({100, 100}).size(), BestGames::kept);
    EXPECT_EQ(best.of({50, 100}).size(), 1u);
    EXPECT_TRUE(best.of({60, 100}).empty());
    EXPECT_TRUE(best.of({19, 100}).empty());
    // A speed between the menu's steps (--speed 75) is a speed of its own, and
    // a slowed arrow makes a kind of its own at any speed.
    EXPECT_EQ(best.add({someDay, 75, 1, 9}), 1);
    EXPECT_EQ(best.add({someDay, 100, 2, 9, 30}), 1);
    EXPECT_EQ(best.placeOf({someDay, 100, 2, 9, 30}), 1);
    EXPECT_EQ(best.of({100, 100}).back().ticks, 50);
    EXPECT_EQ(best.played(), (std::vector<Kind>{{100, 100}, {100, 30}, {75, 100}, {50, 100}}));
    // A game equal to the tenth does not take its place.
    EXPECT_EQ(best.add(best.of({100, 100}).back()), 0);
    EXPECT_EQ(best.add({someDay, 100, 1, 1}), 10);
}

// A game in which the pig never climbed (no key pressed, or none right) is no
// record: it does not rank at any place, even in an empty table.
TEST(BestGames, aGameWithoutAClimbNeverRanks)
{
    BestGames best;
    EXPECT_EQ(best.add({someDay, 100, 0, 1001}), 0);
    EXPECT_EQ(best.add({someDay, 100, 0, 20, 30}), 0);
    EXPECT_TRUE(best.empty());
    EXPECT_EQ(best.placeOf({someDay, 100, 0, 1001}), 0);
    EXPECT_EQ(best.add({someDay, 100, 1, 2002}), 1);
    EXPECT_EQ(best.of({100, 100}).size(), 1u);
    EXPECT_TRUE(Record(someDay, 100, 10, 9000).won());
    EXPECT_FALSE(Record(someDay, 100, 9, 9000).won());
}

struct Fed {
    int speed = 100;
    std::vector<Record> kept;
    RecordKeeper keeper{[this] { return speed; }, [] { return someDay; },
                        [this](const Record& game) { kept.push_back(game); }};
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i) keeper.ticked();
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
        if (form.count >= 24) surface.queueRandom(0.5);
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

// The reactions as the game's events tell them, on a clock the test moves.
TEST(GameTally, timesTheRightAnswersAndCountsEveryJudgement)
{
    std::int64_t now = 1000;
    int arrowSpeed = 100;
    GameTally tally([&] { return now; }, [&] { return arrowSpeed; });
    // Before any game is heard of, it says nothing of one.
    Record unheard{someDay, 100, 1, 40};
    tally.into(unheard);
    EXPECT_FALSE(unheard.reactions);
    const auto arrow = [&](int after, Judgement judgement) {
        tally.heard(event::ArrowShown{Direction::Left, 20});
        now += after;
        tally.heard(event::AnswerJudged{judgement});
    };
    tally.heard(event::GameStarted{});
    tally.heard(event::AnswerJudged{Judgement::Early});  // before any arrow: counted, not timed
    arrow(400, Judgement::Right);
    arrow(250, Judgement::Right);
    arrowSpeed = 30;
    arrow(900, Judgement::Wrong);
    arrow(300, Judgement::Right);
    tally.heard(event::ArrowShown{Direction::Up, 2});
    now += 5000;
    tally.heard(event::ArrowWithdrawn{});
    tally.heard(event::AnswerJudged{Judgement::Late});
    arrowSpeed = 100;
    arrow(350, Judgement::Right);
    EXPECT_EQ(tally.reactions(), (Reactions{4, 1, 1, 1, 300, 250}));
    Record game{someDay, 100, 1, 40};
    tally.into(game);
    EXPECT_EQ(game.arrow, 30);  // the slowest arrow of the game
    EXPECT_EQ(game.reactions, tally.reactions());
    // A new game starts from nothing.
    tally.heard(event::GameStarted{});
    EXPECT_EQ(tally.reactions(), Reactions{});
    EXPECT_EQ(tally.slowestArrow(), 100);
    EXPECT_EQ(median({}), 0);
    EXPECT_EQ(median({5}), 5);
}

// One thread for every reading, in order; going away stops the one under way.
TEST(ReadingWorker, runsInOrderAndStopsTheReadingUnderWayWhenItGoes)
{
    std::vector<int> done;
    std::atomic<bool> started = false;
    {
        ReadingWorker worker;
        std::thread::id first, second;
        worker.post([&](std::stop_token) {
            first = std::this_thread::get_id();
            done.push_back(1);
        });
        worker.post([&](std::stop_token) {
            second = std::this_thread::get_id();
            done.push_back(2);
        });
        worker.waitUntilIdle();
        EXPECT_EQ(done, (std::vector<int>{1, 2}));
        EXPECT_EQ(first, second);
        EXPECT_NE(first, std::this_thread::get_id());
        // A reading that would go on for ever, and one waiting behind it.
        worker.post([&](std::stop_token stop) {
            started = true;
            started.notify_all();
            while (!stop.stop_requested()) std::this_thread::yield();
        });
        worker.post([&](std::stop_token) { done.push_back(3); });
        started.wait(false);
    }
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace moko::records
