// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/keys/keys_window.h"
#include "platform/qt/keys/key_choice.h"
#include "platform/qt/menu/context_menu.h"
#include "platform/qt/play/pause.h"

#include <QPushButton>
#include <QtTest>

using moko::Direction;
using moko::KeyMap;
using moko::KeysWindow;

namespace {

// Gives only the key's code, so tests can compare it with a plain Qt key. The keypad flag is
// dropped here, and a direction without an extra key gives nullopt.
std::optional<int> extraKey(const KeyMap& map, Direction direction)
{
    const auto key = map.extra(direction);
    return key ? std::optional(key->key) : std::nullopt;
}

QPushButton* keyButton(KeysWindow& window, Direction direction)
{
    // The buttons are found by object name, the direction's number after "key": a direction of
    // value 2 is looked up as "key2". A name that matches no button gives null.
    return window.findChild<QPushButton*>(QStringLiteral("key%1").arg(static_cast<int>(direction)));
}

}  // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data adds rows. Every test builds its own window and map, so none depends on another's keys.
class KeysWindowTest : public QObject {
    Q_OBJECT

private slots:
    // A direction's button, then the key: through whatever holds the keyboard.
    void aKeyIsSetByPressingIt()
    {
        KeysWindow window{KeyMap()};
        window.show();
        // Without an active window no widget holds the keyboard, and focusWidget() below would be
        // null.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(keyButton(window, Direction::Up), Qt::LeftButton);
        QCOMPARE(window.capturing(), std::optional(Direction::Up));
        // Space and Tab would press or leave the button; here they are keys like any other.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // The window's own map changes as soon as the key is pressed; nothing has been accepted
        // yet.
        QCOMPARE(extraKey(window.map(), Direction::Up), std::optional(int(Qt::Key_Space)));
        QVERIFY(!window.capturing());
        QCOMPARE(keyButton(window, Direction::Up)->text(), QStringLiteral("Space"));
        QVERIFY(window.isVisible());
    }

    void escapeCancelsTheKeyThenTheWindow()
    {
        KeyMap map;
        // With W already given, the comparison below also shows that a cancelled capture does not
        // clear the old key.
        map.give(Direction::Up, Qt::Key_W, {});
        KeysWindow window{map};
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.capture(Direction::Up);
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.capturing());
        QVERIFY(window.isVisible());
        QCOMPARE(window.map(), map);
        // No capture is left to cancel, so this Escape closes the dialog as rejected.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }

    // Refused with a word why; the window waits for another key.
    void refusedKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // A fragment to look for in the refusal, not its whole text.
        QTest::addColumn<QString>("why");
        QTest::newRow("modifier") << int(Qt::Key_Control) << Qt::KeyboardModifiers(Qt::ControlModifier) << "Ctrl";
        QTest::newRow("with Alt") << int(Qt::Key_W) << Qt::KeyboardModifiers(Qt::AltModifier) << "Ctrl";
        QTest::newRow("media") << int(Qt::Key_VolumeUp) << Qt::KeyboardModifiers() << "届きません";
        QTest::newRow("an arrow") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << "「左 ←」";
        // This row relies on the test body giving D to Right beforehand.
        QTest::newRow("another's key") << int(Qt::Key_D) << Qt::KeyboardModifiers() << "D はもう「右 →」";
        QTest::newRow("full screen's key") << int(Qt::Key_F11) << Qt::KeyboardModifiers() << "F11 はゲームのキー";
        QTest::newRow("the pause key") << int(Qt::Key_Pause) << Qt::KeyboardModifiers() << "ゲームのキー";
    }
    void refusedKeys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, why);
        KeyMap map;
        map.give(Direction::Right, Qt::Key_D, {});
        KeysWindow window{map};
        window.capture(Direction::Up);
        QTest::keyClick(&window, Qt::Key(key), modifiers);
        QVERIFY2(window.refusal().contains(why), qPrintable(window.refusal()));
        QCOMPARE(window.capturing(), std::optional(Direction::Up));
        QCOMPARE(window.map(), map);
        // Sent without another capture(): the refusal left Up waiting, and an accepted key also
        // clears the message.
        QTest::keyClick(&window, Qt::Key_W);
        QVERIFY(window.refusal().isEmpty());
        QCOMPARE(extraKey(window.map(), Direction::Up), std::optional(int(Qt::Key_W)));
    }

    // The refusal's line makes the Keys window grow; the key buttons
    // keep their height.
    void aRefusalGrowsTheWindow()
    {
        KeysWindow window{KeyMap()};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* button = window.findChild<QPushButton*>(QStringLiteral("key1"));
        QVERIFY(button);
        // Both heights are read once the window is exposed and before any refusal, so they are the
        // sizes to compare with.
        const int buttonHeight = button->height();
        const int windowHeight = window.height();
        window.capture(Direction::Up);
        QTest::keyClick(&window, Qt::Key_Shift, Qt::ShiftModifier);
        QVERIFY(!window.refusal().isEmpty());
        // The layout may grow the window only after events are processed, so this check is
        // retried.
        QTRY_VERIFY(window.height() > windowHeight);
        QVERIFY(button->height() >= buttonHeight);
    }

    void readyChoicesAndTheArrowsAlone()
    {
        KeysWindow window{KeyMap()};
        // Lists the keys in the order left, up, right, down, with 0 for a direction that has none;
        // Wasd therefore reads A, W, D, S.
        const auto given = [&] {
            QList<int> keys;
            for (Direction d : {Direction::Left, Direction::Up, Direction::Right, Direction::Down}) {
                keys << extraKey(window.map(), d).value_or(0);
            }
            return keys;
        };
        window.choose(KeysWindow::Layout::Wasd);
        QCOMPARE(given(), (QList<int>{Qt::Key_A, Qt::Key_W, Qt::Key_D, Qt::Key_S}));
        window.choose(KeysWindow::Layout::Hjkl);
        QCOMPARE(given(), (QList<int>{Qt::Key_H, Qt::Key_K, Qt::Key_L, Qt::Key_J}));
        window.choose(KeysWindow::Layout::NumberPad);
        QCOMPARE(given(), (QList<int>{Qt::Key_4, Qt::Key_8, Qt::Key_6, Qt::Key_2}));
        // The codes for 4, 8, 6 and 2 are the same on the top row and the number pad, so only this
        // flag tells them apart.
        QVERIFY(window.map().extra(Direction::Up)->keypad);
        window.arrowsAlone();
        // Equality with a fresh map covers all four directions and the keypad flag at once.
        QCOMPARE(window.map(), KeyMap());
    }

    // From the context menu: the game pauses while it is open; OK applies
    // and keeps the keys, Cancel leaves them.
    void theChoiceIsKeptOnlyWithOk_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void theChoiceIsKeptOnlyWithOk()
    {
        QFETCH(bool, ok);
        QWidget game;
        moko::Pause pause;
        moko::ContextMenu menu(game, pause);
        QList<KeyMap> kept;
        // Records every map handed over for keeping, so a second call or one after Cancel would
        // show in the count.
        moko::KeyChoice choice(game, pause, menu, KeyMap(), [&](const KeyMap& map) { kept << map; });
        // Returns while the window is still open, which lets the test check the pause and then end
        // the window itself.
        KeysWindow* window = choice.open();
        QVERIFY(pause.heldFor(moko::Pause::Reason::OwnWindow));
        window->choose(KeysWindow::Layout::Wasd);
        ok ? window->accept() : window->reject();
        QVERIFY(!pause.held());
        QCOMPARE(kept.size(), ok ? 1 : 0);
        // The choice began with an empty map, so after Cancel Up still has no extra key.
        QCOMPARE(extraKey(choice.map(), Direction::Up), ok ? std::optional(int(Qt::Key_W)) : std::nullopt);
    }
};

QTEST_MAIN(KeysWindowTest)
#include "keys_window_test.moc"
