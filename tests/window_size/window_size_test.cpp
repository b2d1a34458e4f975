// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// The window's size: the first start's, the one kept for the next start, and
// the sizes the context menu offers by name.
#include "platform/qt/context_menu/context_menu.h"
#include "platform/qt/game_window.h"
#include "platform/qt/settings/game_settings.h"
#include "platform/qt/window_size/window_size.h"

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

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QFile::remove(GameSettings::path()); }
    void cleanup() { QFile::remove(GameSettings::path()); }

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
    }
    void theFirstStartTakesAtMostTwoThirdsOfTheScreen()
    {
        QFETCH(QSize, available);
        QFETCH(int, zoom);
        QCOMPARE(WindowSize::firstZoom(available), zoom);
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
        WindowSize size(window);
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
        QTest::newRow("normal") << QSize(600, 580) << GameSettings::WindowState::Normal;
        QTest::newRow("maximised") << QSize(522, 550) << GameSettings::WindowState::Maximised;
        QTest::newRow("full screen") << QSize(300, 300) << GameSettings::WindowState::FullScreen;
    }
    void theSizeAndStateAreKept()
    {
        QFETCH(QSize, size);
        QFETCH(GameSettings::WindowState, state);
        {
            GameWindow window;
            WindowSize sizing(window);
            window.resize(size);
            if (state == GameSettings::WindowState::Maximised) window.setWindowState(Qt::WindowMaximized);
            if (state == GameSettings::WindowState::FullScreen) window.setWindowState(Qt::WindowFullScreen);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.close();
        }
        QCOMPARE(GameSettings().windowState(), state);
        GameWindow window;
        WindowSize sizing(window);
        QCOMPARE(window.normalGeometry().size().isValid() ? window.normalGeometry().size() : window.size(), size);
        QCOMPARE(window.isMaximized(), state == GameSettings::WindowState::Maximised);
        QCOMPARE(window.isFullScreen(), state == GameSettings::WindowState::FullScreen);
    }

    // A kept size larger than this screen is brought onto it; one smaller
    // than the scene grows to it.
    void aKeptSizeFitsTheScreen()
    {
        GameSettings().setWindow(QSize(20000, 20000), GameSettings::WindowState::Normal);
        GameWindow large;
        WindowSize sizingLarge(large);
        QVERIFY(large.width() <= large.screen()->availableGeometry().width());
        GameSettings().setWindow(QSize(100, 100), GameSettings::WindowState::Normal);
        GameWindow small;
        WindowSize sizingSmall(small);
        QCOMPARE(small.size(), QSize(261, 275));
    }

    // The context menu names the zooms that fit the screen and full screen;
    // a zoom chosen there leaves full screen for a plain window of its size.
    void theMenuOffersTheZoomsThatFit()
    {
        GameWindow window;
        moko::ContextMenu menu(window, window.pause());
        WindowSize sizing(window);
        sizing.addTo(menu);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showFullScreen();

        const QScreen* screen = window.screen();
        const int fitting = std::min(4, WindowSize::largestZoom(screen->availableGeometry().size()));
        QStringList offered;
        QTimer::singleShot(0, this, [&] {
            auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!shown) return;
            for (QAction* action : shown->actions()) {
                if (!action->isSeparator()) offered.append(action->text());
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
        QTRY_VERIFY(!window.isFullScreen());
        QTRY_COMPARE(window.size(), QSize(261, 275));
    }
};

QTEST_MAIN(WindowSizeTest)
#include "window_size_test.moc"
