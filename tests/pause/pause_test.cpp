// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/play/pause.h"
#include "platform/qt/game_window.h"
#include "platform/qt/menu/context_menu.h"
#include "platform/qt/menu/game_menu.h"
#include "platform/qt/menu/own_window.h"
#include "platform/qt/play/game_clock.h"
#include "platform/qt/play/pause_overlay.h"
#include "tests/support/window_fixture.h"

#include <QContextMenuEvent>
#include <QMenu>

#include <QPushButton>
#include <QtTest>

#include <array>

using moko::Element;
using moko::GameClock;
using moko::GameWindow;
using moko::Pause;
using Reason = moko::Pause::Reason;

namespace {

// What the rules hold and what the window shows of it.
struct GameState {
    std::array<double, 7> variables;
    QRect pig;
    QImage look;
    bool operator==(const GameState&) const = default;
};

GameState stateOf(GameWindow& window)
{
    const moko::Form1& f = inside(window).form();
    return {{f.ypos, f.count, f.shown, f.dir, f.limit, f.score, f.remain},
            inside(window).pictureRect(Element::buta0),
            window.grab().toImage()};
}

}  // namespace

class PauseTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window = openWindow();
        QVERIFY(window);
        overlay = window->findChild<QWidget*>(QStringLiteral("pause"));
        QVERIFY(overlay);
    }
    void cleanup() { window.reset(); }

    void theClockFollowsTheRulesTheSpeedAndThePause_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("period");  // as the rules ask
        QTest::addColumn<bool>("held");
        QTest::addColumn<int>("interval");  // 0: no timer runs
        QTest::newRow("START at full speed") << 100 << 1 << false << 50;
        QTest::newRow("START at half speed") << 50 << 1 << false << 100;
        QTest::newRow("START at 70 %") << 70 << 1 << false << 71;
        QTest::newRow("a longer period, slowed") << 50 << 200 << false << 400;
        QTest::newRow("stopped") << 100 << 0 << false << 0;
        QTest::newRow("held") << 100 << 1 << true << 0;
    }
    void theClockFollowsTheRulesTheSpeedAndThePause()
    {
        QFETCH(int, speed);
        QFETCH(int, period);
        QFETCH(bool, held);
        QFETCH(int, interval);
        Pause pause;
        GameClock clock(pause);
        if (held) pause.hold(Reason::Away);
        clock.setSpeed(speed);
        clock.setPeriod(period);
        QCOMPARE(clock.timer().isActive(), interval > 0);
        if (interval > 0) QCOMPARE(clock.timer().interval(), interval);
        QCOMPARE(clock.timer().timerType(), Qt::PreciseTimer);
    }

    // A game that ends in the tick in hand while the pause is held stays
    // stopped; a game started meanwhile starts on release, at its speed.
    void aPeriodSetWhileHeldTakesEffectOnRelease()
    {
        Pause pause;
        GameClock clock(pause);
        clock.setSpeed(80);
        clock.setPeriod(1);
        pause.hold(Reason::Away);
        pause.hold(Reason::ControllerGone);
        QVERIFY(!clock.timer().isActive());
        clock.setPeriod(0);
        clock.setPeriod(1);
        pause.release(Reason::Away);
        QVERIFY(!clock.timer().isActive());
        pause.release(Reason::ControllerGone);
        QVERIFY(clock.timer().isActive());
        QCOMPARE(clock.timer().interval(), 62);
        pause.hold(Reason::Away);
        clock.setPeriod(0);
        pause.release(Reason::Away);
        QVERIFY(!clock.timer().isActive());
    }

    // A tick due when the player has already left is not run.
    void theClockAsksBeforeEachTick()
    {
        Pause pause;
        GameClock clock(pause);
        bool present = false;
        clock.setGate([&present] { return present; });
        int ticks = 0;
        connect(&clock, &GameClock::ticked, this, [&ticks] { ++ticks; });
        clock.setPeriod(1);
        QTest::qWait(250);
        QCOMPARE(ticks, 0);
        present = true;
        QTRY_VERIFY(ticks > 0);
    }

    // The game's own windows hold the pause while any of them is open.
    void theGamesOwnWindowsHoldThePause()
    {
        Pause pause;
        QWidget records;
        auto keys = std::make_unique<QWidget>();
        moko::pauseWhileOpen(records, pause);
        moko::pauseWhileOpen(*keys, pause);
        records.show();
        QVERIFY(pause.heldFor(Reason::OwnWindow));
        keys->show();
        records.hide();
        QVERIFY(pause.heldFor(Reason::OwnWindow));
        keys.reset();
        QVERIFY(!pause.held());
        records.show();
        QVERIFY(pause.held());
    }

    // The context menu opened mid-game holds the clock; closed, it goes on.
    void theMenuPausesTheGame()
    {
        moko::ContextMenu menu(*window, window->pause());
        menu.addSection([](QMenu& shown) { shown.addAction(QStringLiteral("1×")); });
        QTest::mouseClick(inside(*window).widget(Element::start), Qt::LeftButton);
        QVERIFY(inside(*window).timer().isActive());
        bool heldWhileOpen = false;
        bool tickingWhileOpen = true;
        QTimer::singleShot(0, this, [&] {
            auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!shown) return;
            heldWhileOpen = window->pause().heldFor(Reason::OwnWindow);
            tickingWhileOpen = inside(*window).timer().isActive();
            shown->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), window->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(window.get(), &event);
        QVERIFY(heldWhileOpen);
        QVERIFY(!tickingWhileOpen);
        QVERIFY(!window->pause().held());
        QVERIFY(inside(*window).timer().isActive());
    }

    // Held in the middle of a game: nothing moves, no key or click reaches
    // the rules, and on release the game is exactly where it stood.
    void aPausedGameResumesFromTheStateItStoppedIn()
    {
        QTest::mouseClick(inside(*window).widget(Element::start), Qt::LeftButton);
        for (int i = 0; i < 30; ++i) window->tick();  // the arrow is up
        QVERIFY(inside(*window).form().shown == 1);
        const GameState before = stateOf(*window);

        window->pause().hold(Reason::Away);
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->geometry(), window->rect());
        QVERIFY(!inside(*window).timer().isActive());
        QTest::qWait(200);  // four ticks, had the clock run
        QTest::keyClick(window.get(), Qt::Key_Left);
        QTest::keyClick(window.get(), Qt::Key_Up);
        QTest::mouseClick(overlay, Qt::LeftButton);
        QVERIFY(window->pause().held());  // the player is not back while the window is away
        QVERIFY(stateOf(*window).variables == before.variables);
        QVERIFY(stateOf(*window).look != before.look);  // dimmed

        window->pause().release(Reason::Away);
        QVERIFY(!overlay->isVisible());
        QVERIFY(stateOf(*window) == before);
        QVERIFY(inside(*window).timer().isActive());
        QCOMPARE(inside(*window).timer().interval(), 50);
        QTRY_VERIFY(inside(*window).form().count > before.variables[1]);  // and the clock goes on
    }

    // At the title there is no clock to stop and nothing to show; START
    // while held waits for the release.
    void thePauseShowsOnlyInAGame()
    {
        window->pause().hold(Reason::Away);
        QVERIFY(!overlay->isVisible());
        QTest::keyClick(inside(*window).widget(Element::start), Qt::Key_Space);
        QVERIFY(!inside(*window).widget(Element::start)->isVisible());
        QVERIFY(overlay->isVisible());
        QVERIFY(!inside(*window).timer().isActive());
        window->pause().release(Reason::Away);
        QVERIFY(!overlay->isVisible());
        QVERIFY(inside(*window).timer().isActive());
    }

    // A pad pulled out mid-game: the next key or click on the window brings
    // the player back, and is not judged. A key auto-repeating from before
    // the pause does not count.
    void theFirstKeyOrClickReleasesAControllerGone_data()
    {
        QTest::addColumn<bool>("click");
        QTest::newRow("key") << false;
        QTest::newRow("click") << true;
    }
    void theFirstKeyOrClickReleasesAControllerGone()
    {
        QFETCH(bool, click);
        QTest::mouseClick(inside(*window).widget(Element::start), Qt::LeftButton);
        inside(*window).form().count = 3;  // any key now would cost a step
        const double ypos = inside(*window).form().ypos = 150;
        window->pause().hold(Reason::ControllerGone);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(window.get(), &repeat);
        QVERIFY(window->pause().held());
        if (click) {
            QTest::mouseClick(overlay, Qt::LeftButton);
        } else {
            QTest::keyClick(window.get(), Qt::Key_Left);
        }
        QVERIFY(!window->pause().held());
        QCOMPARE(inside(*window).form().ypos, ypos);
        QVERIFY(inside(*window).timer().isActive());
        QTest::keyClick(window.get(), Qt::Key_Left);  // and the next key is judged again
        QCOMPARE(inside(*window).form().ypos, ypos + 10);
    }

    void theLookCoversTheWholeWindowAsItsSizeChanges()
    {
        QTest::mouseClick(inside(*window).widget(Element::start), Qt::LeftButton);
        window->pause().hold(Reason::ControllerGone);
        window->setFixedSize(700, 600);
        QTRY_COMPARE(overlay->geometry(), QRect(0, 0, 700, 600));
        const QImage look = window->grab().toImage();
        QVERIFY(qGray(look.pixel(690, 590)) < 128);  // dimmed to the corner
    }

    void minimisedIsAway()
    {
        window->showMinimized();
        QTRY_VERIFY(window->pause().held());
        window->showNormal();
        QTRY_VERIFY(!window->pause().held());
    }

    // Escape on the help page presses Back; it is never judged.
    void escapeOnTheHelpPageGoesBack()
    {
        QTest::mouseClick(inside(*window).widget(Element::aso), Qt::LeftButton);
        QVERIFY(inside(*window).widget(Element::Picture1)->isVisible());
        inside(*window).form().count = 3;
        inside(*window).form().ypos = 150;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!inside(*window).widget(Element::Picture1)->isVisible());
        QCOMPARE(inside(*window).form().ypos, 200.0);  // Back's reset, nothing more
        QVERIFY(inside(*window).widget(Element::start)->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // on START: nothing
        QVERIFY(inside(*window).widget(Element::start)->isVisible());

        QTest::keyClick(inside(*window).widget(Element::start), Qt::Key_Space);
        inside(*window).form().ypos = 150;
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QCOMPARE(inside(*window).form().ypos, 150.0);
    }

    // The player's own pause: Pause holds it during a game and Pause again,
    // or any key or click, releases it; Escape in a window holds it too. At
    // the title there is nothing to pause, and none of the game's keys is judged.
    void thePauseKey_data()
    {
        QTest::addColumn<int>("pauseWith");
        QTest::addColumn<int>("resumeWith");
        QTest::newRow("Pause, Pause") << int(Qt::Key_Pause) << int(Qt::Key_Pause);
        QTest::newRow("Pause, a letter") << int(Qt::Key_Pause) << int(Qt::Key_A);
        QTest::newRow("Escape, Escape") << int(Qt::Key_Escape) << int(Qt::Key_Escape);
        QTest::newRow("Escape, Left") << int(Qt::Key_Escape) << int(Qt::Key_Left);
    }
    void thePauseKey()
    {
        QFETCH(int, pauseWith);
        QFETCH(int, resumeWith);
        int newGames = 0;
        moko::GameMenu menu(*window, window->pause(), window->phase(),
                            {[&] { ++newGames; }, [] {}, [] { return false; }});
        // Keys come as the window system hands them: to the window, before the widget that holds the keyboard.
        QWindow* native = window->windowHandle();
        QTest::keyClick(native, static_cast<Qt::Key>(pauseWith));
        QVERIFY(!window->pause().held());
        QVERIFY(inside(*window).widget(Element::start)->isVisible());

        QTest::keyClick(native, Qt::Key_Space);
        inside(*window).form().count = 3;  // any key judged now would cost a step
        inside(*window).form().ypos = 150;
        for (Qt::Key key : {Qt::Key_F10, Qt::Key_Pause}) QTest::keyClick(native, key);
        QVERIFY(window->pause().heldFor(Reason::Player));
        QVERIFY(overlay->isVisible());
        QTest::keyClick(native, static_cast<Qt::Key>(resumeWith));
        QVERIFY(!window->pause().held());
        QCOMPARE(inside(*window).form().ypos, 150.0);
        QTest::keyClick(native, static_cast<Qt::Key>(pauseWith));
        QVERIFY(window->pause().heldFor(Reason::Player));
        QTest::keyClick(native, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(newGames, 1);
        // Back at the title, the player's pause goes with the game.
        window->newGame();
        QVERIFY(!window->pause().held());
        QCOMPARE(inside(*window).form().ypos, 200.0);
        QVERIFY(inside(*window).timer().isActive());
    }

private:
    std::unique_ptr<GameWindow> window;
    QWidget* overlay = nullptr;
};

QTEST_MAIN(PauseTest)
#include "pause_test.moc"
