// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/game_window.h"
#include "tests/support/window_fixture.h"

#include <QAccessible>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using moko::Element;
using moko::GameBox;
using moko::GameWindow;

namespace {

// The ways the title state comes back.
enum class Reset { Launch, Back, GameOver, Won };

}  // namespace

Q_DECLARE_METATYPE(Reset)

class AccessTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window = openWindow(true);
        QVERIFY(window);
    }
    void cleanup() { window.reset(); }

    // The keyboard under the open panel: a game must not start unseen.
    void nothingUnderTheHelpPanelTakesTheKeyboard()
    {
        press(Qt::Key_Tab);  // to 遊び方
        press(Qt::Key_Space);
        QVERIFY(panel()->isVisible());
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Tab, Qt::Key_Tab}) {
            press(key);
            QCOMPARE(QApplication::focusWidget(), widget(Element::Command1));
        }
        // Nor can a key or a click be given to the buttons under it.
        for (Element hidden : {Element::start, Element::aso}) {
            QTest::keyClick(widget(hidden), Qt::Key_Space);
            QTest::keyClick(widget(hidden), Qt::Key_Return);
            QTest::mouseClick(widget(hidden), Qt::LeftButton);
        }
        QVERIFY(!inside(*window).timer().isActive());
        QVERIFY(panel()->isVisible());
        QVERIFY(widget(Element::start)->isVisible());

        press(Qt::Key_Space);  // 戻る
        QVERIFY(!panel()->isVisible());
        QCOMPARE(QApplication::focusWidget(), widget(Element::start));
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), widget(Element::aso));
    }

    void startHoldsTheKeyboardAfterEachReset_data()
    {
        QTest::addColumn<Reset>("reset");
        QTest::addColumn<Qt::Key>("startKey");
        QTest::newRow("launch") << Reset::Launch << Qt::Key_Space;
        QTest::newRow("back") << Reset::Back << Qt::Key_Return;
        QTest::newRow("game over") << Reset::GameOver << Qt::Key_Space;
        QTest::newRow("won") << Reset::Won << Qt::Key_Enter;
    }
    void startHoldsTheKeyboardAfterEachReset()
    {
        QFETCH(Reset, reset);
        QFETCH(Qt::Key, startKey);
        switch (reset) {
        case Reset::Launch: break;
        case Reset::Back:
            press(Qt::Key_Tab);
            press(Qt::Key_Return);  // 遊び方
            press(Qt::Key_Return);  // 戻る
            break;
        case Reset::GameOver:
        case Reset::Won:
            press(Qt::Key_Space);
            QVERIFY(inside(*window).timer().isActive());
            if (reset == Reset::GameOver) {
                inside(*window).form().remain = 1.04;
            } else {
                inside(*window).form().score = 9;
                inside(*window).form().ypos = 40;
            }
            closeTheBoxWith(Qt::Key_Return);
            window->tick();
            QVERIFY(!inside(*window).timer().isActive());
            window->activateWindow();  // as the window manager does when the box goes
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            break;
        }
        QCOMPARE(inside(*window).widget(Element::start)->isVisible(), true);
        QCOMPARE(QApplication::focusWidget(), widget(Element::start));

        press(startKey);
        QVERIFY(inside(*window).timer().isActive());
        QVERIFY(!widget(Element::start)->isVisible());
        QVERIFY(!panel()->isVisible());
    }

    void enterAndSpacePressTheFocusedButton_data()
    {
        QTest::addColumn<Element>("button");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
        for (auto [name, button] : {std::pair("START", Element::start), std::pair("遊び方", Element::aso),
                                    std::pair("戻る", Element::Command1)}) {
            QTest::addRow("%s Return", name) << button << Qt::Key_Return << Qt::KeyboardModifiers();
            QTest::addRow("%s keypad Enter", name) << button << Qt::Key_Enter << keypad;
            QTest::addRow("%s Space", name) << button << Qt::Key_Space << Qt::KeyboardModifiers();
        }
    }
    void enterAndSpacePressTheFocusedButton()
    {
        QFETCH(Element, button);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        if (button == Element::Command1) QTest::mouseClick(widget(Element::aso), Qt::LeftButton);
        widget(button)->setFocus();
        QSignalSpy clicks(qobject_cast<QPushButton*>(widget(button)), &QPushButton::clicked);
        inside(*window).form().ypos = 150;
        inside(*window).form().count = 30;

        press(key, modifiers);
        QCOMPARE(clicks.count(), 1);
        // The key was the button's: the game never judged it.
        QCOMPARE(inside(*window).form().ypos, button == Element::Command1 ? 200.0 : 150.0);
        QCOMPARE(inside(*window).form().count, 30.0);
    }

    // The box is not modal (the game must stay closable), but it keeps the keys.
    void aBoxKeepsTheKeyboardWhateverIsClicked()
    {
        press(Qt::Key_Space);
        inside(*window).form().remain = 1.04;
        inside(*window).form().ypos = 150;
        bool checked = false;
        whenTheBoxOpens([&](GameBox* box) {
            // The player clicks the game; the window comes to the front.
            QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(50, 100));
            window->activateWindow();
            QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == box; }, 2000));
            // A key that reaches the game window still goes to the box.
            window->activateWindow();
            QTest::keyClick(window.get(), Qt::Key_Return);
            QVERIFY(QTest::qWaitFor([&] { return !box->isVisible(); }, 2000));
            checked = true;
        });
        window->tick();
        QVERIFY(checked);
        QVERIFY(widget(Element::start)->isVisible());
        QCOMPARE(inside(*window).form().ypos, 200.0);  // the reset's, not moved by the Return
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(QApplication::focusWidget(), widget(Element::start));
    }

    // What is painted rather than written in a widget reaches a screen reader.
    void paintedTextHasAccessibleWords()
    {
        QCOMPARE(accessible(window.get(), QAccessible::Description).trimmed(), QStringLiteral("残り"));
        inside(*window).form().score = 3;
        window->tick();
        QCOMPARE(accessible(window.get(), QAccessible::Description), QStringLiteral("SCORE 3\n残り 50"));

        QTest::mouseClick(widget(Element::aso), Qt::LeftButton);
        QCOMPARE(accessible(panel(), QAccessible::Name), QStringLiteral("遊び方"));
        const QStringList lines = accessible(panel(), QAccessible::Description).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[0], QStringLiteral("内容"));
        QCOMPARE(lines[3], QStringLiteral("「↑」「↓」「←」「→」を右の表示にあわせて押す。"));
        QCOMPARE(lines[5], QStringLiteral("もこ-ぺりりん  2026"));
    }

private:
    QWidget* widget(Element element) const { return inside(*window).widget(element); }
    QWidget* panel() const { return widget(Element::Picture1); }

    // As the player presses it: to whatever holds the keyboard.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }

    GameBox* openBox() const
    {
        GameBox* box = nullptr;
        const bool open = QTest::qWaitFor([&] {
            box = window->findChild<GameBox*>();
            return box && box->isVisible();
        });
        return open ? box : nullptr;
    }

    // Runs `check` once the box that the next tick opens holds the keyboard;
    // if the check stops short, the box is closed all the same.
    void whenTheBoxOpens(std::function<void(GameBox*)> check)
    {
        QTimer::singleShot(0, window.get(), [this, check] {
            GameBox* box = openBox();
            QVERIFY(box);
            if (QTest::qWaitForWindowActive(box)) check(box);
            if (box->isVisible()) box->reject();
        });
    }

    // Presses `key` in the box as soon as it opens.
    void closeTheBoxWith(Qt::Key key)
    {
        whenTheBoxOpens([key](GameBox* box) { QTest::keyClick(box->windowHandle(), key); });
    }

    static QString accessible(QWidget* widget, QAccessible::Text text)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(text) : QString();
    }

    std::unique_ptr<GameWindow> window;
};

QTEST_MAIN(AccessTest)
#include "access_test.moc"
