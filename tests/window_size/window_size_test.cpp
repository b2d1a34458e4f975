// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// The window's size: the first start's, the one kept for the next start, and
// the sizes the context menu offers by name.
#include "platform/qt/window_size/window_size.h"
#include "platform/qt/game_window.h"
#include "platform/qt/menu/context_menu.h"
#include "platform/qt/settings/game_settings.h"
#include "platform/qt/window_insides.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

using moko::GameSettings;
using moko::GameWindow;
using moko::WindowSize;

Q_DECLARE_METATYPE(moko::GameSettings::WindowState)

class WindowSizeTest : public QObject {
    Q_OBJECT

    static void forgetKept() { QFile::remove(GameSettings::path()); }
    // What the file holds now, read afresh.
    static GameSettings kept() { return {}; }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { forgetKept(); }
    void cleanup() { forgetKept(); }

    void theFirstStartTakesAtMostTwoThirdsOfTheScreen_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("zoom");
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 2;
        QTest::newRow("800 x 600") << QSize(800, 600) << 1;
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 5;
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 2;
        QTest::newRow("smaller than the scene") << QSize(200, 200) << 1;
        QTest::newRow("just two thirds at 3") << QSize(1175, 1238) << 3;
        // 2 wherever the window at 2 with its frame takes at most 85 %.
        QTest::newRow("1280 x 720") << QSize(1280, 720) << 2;
        QTest::newRow("1366 x 705 (a panel)") << QSize(1366, 705) << 2;
        QTest::newRow("1024 x 600") << QSize(1024, 600) << 1;
    }
    void theFirstStartTakesAtMostTwoThirdsOfTheScreen()
    {
        QFETCH(QSize, available);
        QFETCH(int, zoom);
        QCOMPARE(WindowSize::firstZoom(available, QSize(10, 40)), zoom);
    }

    // The largest plain window: the whole zoom that fits with its frame.
    void theLargestZoomFitsWithTheFrame()
    {
        const QSize frame(10, 40);
        QCOMPARE(WindowSize::largestZoom(QSize(3840, 2160), frame), 7);
        QCOMPARE(WindowSize::largestZoom(QSize(1920, 1080), frame), 3);
        QCOMPARE(WindowSize::largestZoom(QSize(1920, 1100), frame), 3);
        QCOMPARE(WindowSize::largestZoom(QSize(1920, 1140), frame), 4);
        QCOMPARE(WindowSize::largestZoom(QSize(200, 200), frame), 1);
    }

    // Counted in device pixels: at a desktop scale of 1.5 the window of
    // zoom 2 is 522 x 550 device pixels, whole blocks.
    void theSizeOfAZoomAtADesktopScale()
    {
        QCOMPARE(WindowSize::atZoom(2, 1), QSize(522, 550));
        QCOMPARE(WindowSize::atZoom(2, 1.5), QSize(348, 367));
        QCOMPARE(WindowSize::atZoom(1, 2), QSize(131, 138));
    }

    void theFirstStartSuitsTheScreen()
    {
        GameWindow window;
        GameSettings settings;
        WindowSize size(window, settings);
        const QScreen* screen = window.screen();
        const QSize available = screen->availableGeometry().size() * screen->devicePixelRatio();
        QCOMPARE(window.size(), WindowSize::atZoom(WindowSize::firstZoom(available), 1));
        QCOMPARE(window.minimumSize(), QSize(261, 275));
    }

    // The size and state the player leaves the window in come back at the
    // next start.
    void theSizeAndStateAreKept_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<GameSettings::WindowState>("state");
        QTest::newRow("normal") << QSize(500, 520) << GameSettings::WindowState::Normal;
        QTest::newRow("maximised") << QSize(522, 550) << GameSettings::WindowState::Maximised;
        QTest::newRow("full screen") << QSize(300, 300) << GameSettings::WindowState::FullScreen;
    }
    void theSizeAndStateAreKept()
    {
        QFETCH(QSize, size);
        QFETCH(GameSettings::WindowState, state);
        {
            GameWindow window;
            GameSettings settings;
            WindowSize sizing(window, settings);
            window.resize(size);
            if (state == GameSettings::WindowState::Maximised) window.setWindowState(Qt::WindowMaximized);
            if (state == GameSettings::WindowState::FullScreen) window.setWindowState(Qt::WindowFullScreen);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.close();
        }
        QCOMPARE(GameSettings().windowState(), state);
        GameWindow window;
        GameSettings settings;
        WindowSize sizing(window, settings);
        QCOMPARE(window.normalGeometry().size().isValid() ? window.normalGeometry().size() : window.size(), size);
        QCOMPARE(window.isMaximized(), state == GameSettings::WindowState::Maximised);
        QCOMPARE(window.isFullScreen(), state == GameSettings::WindowState::FullScreen);
    }

    // Kept as it changes, not only at a clean close: a game ended by a
    // signal (a logout) keeps the size its drag settled at and the state.
    void theSizeIsKeptOnceItSettlesAndTheStateAtOnce()
    {
        GameWindow window;
        GameSettings settings;
        WindowSize sizing(window, settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int width = 430; width <= 500; width += 10) window.resize(width, 520);  // a drag
        QTRY_COMPARE_WITH_TIMEOUT(kept().windowSize(), std::optional(QSize(500, 520)), 3000);
        window.setWindowState(Qt::WindowMaximized);
        QTRY_COMPARE(kept().windowState(), GameSettings::WindowState::Maximised);
        QCOMPARE(kept().windowSize(), std::optional(QSize(500, 520)));
    }

    // A maximised size reported before the state that explains it, or a
    // size past the largest plain window, is never kept as the plain size.
    void onlyThePlainSizeIsKept()
    {
        GameWindow window;
        GameSettings settings;
        WindowSize sizing(window, settings);
        window.resize(261, 275);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(600);
        window.resize(window.screen()->availableGeometry().size());
        window.setWindowState(Qt::WindowMaximized);
        QTRY_COMPARE_WITH_TIMEOUT(kept().windowState(), GameSettings::WindowState::Maximised, 3000);
        QCOMPARE(kept().windowSize(), std::optional(QSize(261, 275)));
        window.setWindowState(Qt::WindowNoState);
        window.resize(20000, 20000);  // brought back once it settles
        QTRY_VERIFY_WITH_TIMEOUT(window.width() <= window.screen()->availableGeometry().width(), 3000);
        QTRY_COMPARE_WITH_TIMEOUT(kept().windowState(), GameSettings::WindowState::Normal, 3000);
        QVERIFY(kept().windowSize()->height() <= window.screen()->availableGeometry().height());
    }

    // A kept size larger than this screen is brought onto it; one smaller
    // than the scene grows to it.
    void aKeptSizeFitsTheScreen()
    {
        GameSettings().setWindow(QSize(20000, 20000), GameSettings::WindowState::Normal);
        GameWindow large;
        GameSettings settingsLarge;
        WindowSize sizingLarge(large, settingsLarge);
        QVERIFY(large.width() <= large.screen()->availableGeometry().width());
        GameSettings().setWindow(QSize(100, 100), GameSettings::WindowState::Normal);
        GameWindow small;
        GameSettings settingsSmall;
        WindowSize sizingSmall(small, settingsSmall);
        QCOMPARE(small.size(), QSize(261, 275));
    }

    // The context menu names the zooms that fit the screen and full screen;
    // a zoom chosen there leaves full screen for a plain window of its size.
    void theMenuOffersTheZoomsThatFit()
    {
        GameWindow window;
        moko::ContextMenu menu(window, window.pause());
        GameSettings settings;
        WindowSize sizing(window, settings);
        sizing.addTo(menu);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showFullScreen();

        const QScreen* screen = window.screen();
        const int fitting = WindowSize::largestZoom(screen->availableGeometry().size());
        QStringList offered;
        QStringList ticked;
        QTimer::singleShot(0, this, [&] {
            auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!shown) return;
            for (QAction* action : shown->actions()) {
                if (!action->isSeparator()) offered.append(action->text());
                if (action->isChecked()) ticked.append(action->text());
            }
            shown->actions().constFirst()->trigger();
            shown->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), window.mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(&window, &event);

        QStringList expected;
        for (int zoom = 1; zoom <= fitting; ++zoom) expected.append(QStringLiteral("%1×").arg(zoom));
        QCOMPARE(offered.mid(0, fitting), expected);
        QCOMPARE(offered.size(), fitting + 1);
        QCOMPARE(ticked, QStringList{offered.constLast()});  // full screen, no zoom
        QTRY_VERIFY(!window.isFullScreen());
        QTRY_COMPARE(window.size(), QSize(261, 275));
        // Back in a plain window the zoom shown is ticked.
        ticked.clear();
        QTimer::singleShot(0, this, [&] {
            auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!shown) return;
            for (QAction* action : shown->actions()) {
                if (action->isChecked()) ticked.append(action->text());
            }
            shown->close();
        });
        QApplication::sendEvent(&window, &event);
        QCOMPARE(ticked, QStringList{QStringLiteral("1×")});
    }

    // The menu ticks the zoom the scene is drawn at, whatever the screen's
    // scale: sizes whose device pixels end in a half (298 x 315 at 1.75 is
    // 521.5 x 551.25, drawn at 2) once read as a zoom lower than the one shown.
    // Run at the scales of window_size_at_scales (QT_SCALE_FACTOR).
    void theMenuTicksTheZoomTheSceneIsDrawnAt()
    {
        for (const QSize size : {QSize(261, 275), QSize(298, 315), QSize(300, 316), QSize(348, 367)}) {
            GameWindow window;
            moko::ContextMenu menu(window, window.pause());
            GameSettings settings;
            WindowSize sizing(window, settings);
            sizing.addTo(menu);
            window.resize(size);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QString ticked;
            QTimer::singleShot(0, this, [&] {
                auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!shown) return;
                for (QAction* action : shown->actions()) {
                    if (action->isChecked()) ticked = action->text();
                }
                shown->close();
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), window.mapToGlobal(QPoint(10, 10)));
            QApplication::sendEvent(&window, &event);
            QCOMPARE(ticked, QStringLiteral("%1×").arg(moko::WindowInsides(window).zoom()));
        }
    }
};

QTEST_MAIN(WindowSizeTest)
#include "window_size_test.moc"
