// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/play/game_clock.h"
#include "platform/qt/play/pause.h"

#include <QElapsedTimer>
#include <QtTest>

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
// before it together; a key is judged after every tick due so far.
class ClockTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        clock = std::make_unique<GameClock>(pause);
        log.clear();
        connect(clock.get(), &GameClock::ticked, this, [this] { log.push_back(Tick); });
        clock->setPlanner([] { return 1000; });  // nothing to show for a long time
    }

    void ticksDueBeforeAKeyAllRunFirstAndTheNextIsWokenFor()
    {
        QElapsedTimer since;
        clock->setPeriod(1);  // ticks due 50, 100, 150 ms on: woken for the first, as after START
        since.start();
        QTRY_COMPARE(log.size(), std::size_t{1});
        passWithoutWaking(since, 175);
        QCOMPARE(log.size(), std::size_t{1});
        clock->catchUp();
        log.push_back(Key);
        clock->heard(ev::AnswerJudged{moko::Judgement::Early});
        QVERIFY(clock->timer().isActive());
        QVERIFY(clock->timer().interval() <= GameClock::tick);
        QTRY_COMPARE(log.size(), std::size_t{5});
        QCOMPARE(log, (std::vector<Seen>{Tick, Tick, Tick, Key, Tick}));
    }

    // Due before the pause: run once whatever holds it is done (here, at
    // once); the tick in hand starts afresh at the release.
    void ticksDueBeforeThePauseRunTheRestWaits()
    {
        QElapsedTimer since;
        clock->setPeriod(1);
        since.start();
        QTRY_COMPARE(log.size(), std::size_t{1});
        passWithoutWaking(since, 125);
        pause.hold(Pause::Reason::Away);
        QVERIFY(!clock->timer().isActive());
        QTRY_COMPARE(log.size(), std::size_t{2});
        clock->catchUp();
        QCOMPARE(log.size(), std::size_t{2});
        pause.release(Pause::Reason::Away);
        QVERIFY(clock->timer().isActive());
        QCOMPARE(clock->timer().interval(), GameClock::tick);
    }

    // The arrow's slower ticks count from the tick that showed it, also
    // among ticks run together; the answer's tick comes at the game's pace.
    void theArrowsPaceCountsFromItsTick()
    {
        clock->setArrowSpeed(50);
        QElapsedTimer since;
        bool shown = false;
        connect(clock.get(), &GameClock::ticked, this, [&] {
            if (!std::exchange(shown, true)) clock->heard(ev::ArrowShown{moko::Direction::Up, 10});
        });
        clock->setPeriod(1);
        since.start();
        QTRY_COMPARE(log.size(), std::size_t{1});
        passWithoutWaking(since, 175);  // at the game's pace three ticks, at the arrow's two
        clock->catchUp();
        QCOMPARE(log.size(), std::size_t{2});
        QCOMPARE(clock->interval(), 2 * GameClock::tick);
        clock->heard(ev::AnswerJudged{moko::Judgement::Right});
        QCOMPARE(clock->interval(), GameClock::tick);
        QCOMPARE(clock->timer().interval(), GameClock::tick);
    }

    void cleanup() { clock.reset(); }

private:
    enum Seen { Tick, Key };
    Pause pause;
    std::unique_ptr<GameClock> clock;
    std::vector<Seen> log;
};

QTEST_MAIN(ClockTest)
#include "clock_test.moc"
