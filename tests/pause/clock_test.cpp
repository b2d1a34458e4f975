// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/play/game_clock.h"
#include "platform/qt/play/pause.h"
#include "tests/support/window_fixture.h"

#include <QElapsedTimer>
#include <QtTest>

#include <utility>
#include <vector>

using moko::GameClock;
using moko::Pause;
namespace ev = moko::event;

namespace {

// Lets `milliseconds` pass without the event loop: the clock's timer cannot
// fire, as when the next tick it wakes for is far off.
void passWithoutWaking(QElapsedTimer& since, qint64 milliseconds)
{
    while (since.elapsed() < milliseconds) {
    }
}

}  // namespace

// The clock sleeps until the tick the planner names, and runs the ticks due
// before it together; a key is judged after every tick due so far. The clock
// reads the test's time: which ticks are due is then exact.
class ClockTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        clock = std::make_unique<GameClock>(pause);
        log.clear();
        now = 0;
        clock->setTime([this] { return now; });
        connect(clock.get(), &GameClock::ticked, this, [this] { log.push_back(Tick); });
        clock->setPlanner([] { return 1000; });  // nothing to show for a long time
    }

    void ticksDueBeforeAKeyAllRunFirstAndTheNextIsWokenFor()
    {
        clock->setPeriod(1);  // ticks due at 50, 100, 150 ms: woken for the first, as after START
        QCOMPARE(clock->timer().interval(), GameClock::tick);
        now = 50;
        QTRY_COMPARE(log.size(), std::size_t{1});
        QVERIFY(clock->timer().interval() > 900 * GameClock::tick);
        now = 175;
        clock->catchUp();
        log.push_back(Key);
        clock->heard(ev::AnswerJudged{moko::Judgement::Early});
        QVERIFY(clock->timer().isActive());
        QCOMPARE(clock->timer().interval(), 25);
        now = 200;
        clock->catchUp();
        QCOMPARE(log, (std::vector<Seen>{Tick, Tick, Tick, Key, Tick}));
    }

    // Due before the pause: run once whatever holds it is done (here, at
    // once); the tick in hand starts afresh at the release.
    void ticksDueBeforeThePauseRunTheRestWaits()
    {
        clock->setPeriod(1);
        now = 125;
        pause.hold(Pause::Reason::Away);
        QVERIFY(!clock->timer().isActive());
        QCOMPARE(log.size(), std::size_t{0});
        QTRY_COMPARE(log.size(), std::size_t{2});
        now = 400;
        clock->catchUp();
        QCOMPARE(log.size(), std::size_t{2});
        pause.release(Pause::Reason::Away);
        QVERIFY(clock->timer().isActive());
        QCOMPARE(clock->timer().interval(), GameClock::tick);
        now = 449;
        clock->catchUp();
        QCOMPARE(log.size(), std::size_t{2});
        now = 450;
        clock->catchUp();
        QCOMPARE(log.size(), std::size_t{3});
    }

    // The arrow's slower ticks count from the tick that showed it, also
    // among ticks run together; the answer's tick comes at the game's pace.
    void theArrowsPaceCountsFromItsTick()
    {
        clock->setArrowSpeed(50);
        bool shown = false;
        connect(clock.get(), &GameClock::ticked, this, [&] {
            if (!std::exchange(shown, true)) clock->heard(ev::ArrowShown{moko::Direction::Up, 10});
        });
        clock->setPeriod(1);
        now = 175;  // at the game's pace three ticks, at the arrow's from the first two
        clock->catchUp();
        QCOMPARE(log.size(), std::size_t{2});
        QCOMPARE(clock->interval(), 2 * GameClock::tick);
        clock->heard(ev::AnswerJudged{moko::Judgement::Right});
        QCOMPARE(clock->interval(), GameClock::tick);
        QCOMPARE(clock->timer().interval(), GameClock::tick);
    }

    // In the game's window, on a steady clock: a key (here an early one,
    // which leaves the count alone) comes after the pulse's quiet ticks due.
    void theWindowJudgesAKeyAfterTheTicksDue()
    {
        auto window = openWindow(true);
        QVERIFY(window);
        QElapsedTimer since;
        window->pressStart();
        since.start();
        QTRY_VERIFY(inside(*window).form().count >= 1);
        passWithoutWaking(since, 5 * GameClock::tick + 25);
        inside(*window).form().ypos = 150;
        QTest::keyClick(window.get(), Qt::Key_Up);
        QVERIFY(inside(*window).form().count >= 5);
        QCOMPARE(inside(*window).form().ypos, 160.0);
    }

    void cleanup() { clock.reset(); }

private:
    enum Seen { Tick, Key };
    Pause pause;
    std::unique_ptr<GameClock> clock;
    std::vector<Seen> log;
    qint64 now = 0;
};

QTEST_MAIN(ClockTest)
#include "clock_test.moc"
