// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/game_window.h"
#include "screen/layout.h"
#include "tests/support/window_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScopeGuard>
#include <QtTest>

#include <memory>
#include <vector>

using moko::Element;
using moko::GameBox;
using moko::GameWindow;
namespace layout = moko::layout;

// The end box is the game's own: no window manager's frame, its title and
// prompt in the game's face at the zoom shown, closed from the keyboard.
class GameBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window = openWindow(true);
        QVERIFY(window);
    }
    void cleanup() { window.reset(); }

    void isDrawnInTheGamesFaceAtTheZoom_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
    }

    void isDrawnInTheGamesFaceAtTheZoom()
    {
        QFETCH(int, zoom);
        window->resize(layout::pixels(layout::window.width) * zoom, layout::pixels(layout::window.height) * zoom);
        QTRY_COMPARE(window->width(), layout::pixels(layout::window.width) * zoom);
        const QFont face = inside(*window).widget(Element::start)->font();
        inside(*window).form().START_Click();
        inside(*window).form().score = 3;
        inside(*window).form().remain = 1.04;
        bool checked = false;
        whenTheBoxOpens(*window, [&](GameBox* box) {
            const auto closeAnyway = qScopeGuard([box] { box->reject(); });
            const Qt::WindowFlags flags = box->windowFlags();
            QCOMPARE(box->windowType(), Qt::Dialog);
            QVERIFY(flags & Qt::FramelessWindowHint);
            QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(box->windowHandle()->transientParent(), window->windowHandle());
            QCOMPARE(box->windowTitle(), QStringLiteral("GAME OVER"));
            QCOMPARE(box->title(), QStringLiteral("GAME OVER"));
            QCOMPARE(box->prompt(), QStringLiteral("SCORE 3"));
            QCOMPARE(box->geometry().center(), window->geometry().center());

            // Every text in the face the START button shows, at its size.
            for (const QWidget* text : box->findChildren<QWidget*>()) {
                if (!qobject_cast<const QLabel*>(text) && !qobject_cast<const QAbstractButton*>(text)) continue;
                QCOMPARE(text->font().family(), face.family());
                QCOMPARE(text->font().pixelSize(), face.pixelSize());
            }

            // A dark border one of the scene's pixels thick, the sky inside.
            QCOMPARE(box->border(), zoom);
            const QImage shot = box->grab().toImage();
            const int middle = shot.height() * 2 / 3;
            QCOMPARE(shot.pixel(zoom - 1, middle), qRgb(0, 0, 0));
            QCOMPARE(shot.pixel(zoom, middle), qRgb(0, 255, 255));
            QCOMPARE(shot.pixel(shot.width() - zoom, middle), qRgb(0, 0, 0));
            QCOMPARE(shot.pixel(shot.width() - zoom - 1, middle), qRgb(0, 255, 255));
            checked = true;
        });
        window->tick();
        QVERIFY(checked);
    }

    void closesOnEnterSpaceAndEscape_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Enter") << Qt::Key_Enter;
        QTest::newRow("Space") << Qt::Key_Space;
        QTest::newRow("Escape") << Qt::Key_Escape;
    }

    void closesOnEnterSpaceAndEscape()
    {
        QFETCH(Qt::Key, key);
        inside(*window).form().START_Click();
        inside(*window).form().remain = 1.04;
        bool pressed = false;
        whenTheBoxOpens(*window, [&](GameBox* box) {
            const auto closeAnyway = qScopeGuard([box] { box->reject(); });
            QVERIFY(QTest::qWaitForWindowActive(box));
            QTest::keyClick(box->windowHandle(), key);
            pressed = true;
            QVERIFY(QTest::qWaitFor([box] { return !box->isVisible(); }, 2000));
        });
        window->tick();  // returns once the box is closed
        QVERIFY(pressed);
        QVERIFY(inside(*window).widget(Element::start)->isVisible());
    }

    // The style keeps what it drew of a button under the button's palette's
    // key: each game's box must draw its OK under the same key as the last
    // one's, or every finished game leaves its drawings behind.
    void everyBoxDrawsItsButtonUnderOneKey()
    {
        std::vector<qint64> keys;
        for (int game = 0; game < 2; ++game) {
            inside(*window).form().START_Click();
            inside(*window).form().remain = 1.04;
            whenTheBoxOpens(*window, [&](GameBox* box) {
                keys.push_back(box->okButton()->palette().cacheKey());
                box->accept();
            });
            window->tick();
        }
        QCOMPARE(keys.size(), std::size_t{2});
        QCOMPARE(keys[1], keys[0]);
    }

private:
    std::unique_ptr<GameWindow> window;
};

QTEST_MAIN(GameBoxTest)
#include "game_box_test.moc"
