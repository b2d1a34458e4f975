// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/keys/answer_keys.h"
#include "platform/qt/game_window.h"
#include "platform/qt/keys/key_name.h"
#include "platform/qt/settings/game_settings.h"
#include "platform/qt/settings/kept_keys.h"
#include "platform/qt/window_insides.h"

#include <QtTest>

using moko::Direction;
using moko::Element;
using moko::GameWindow;
using moko::Key;
using moko::KeyMap;

// Lets a refusal be stored in a QtTest data column and fetched again; it has to stand at global
// scope, ahead of the first use in a column.
Q_DECLARE_METATYPE(std::optional<KeyMap::Refusal>)

namespace {

// The player's keys for eachKindOfKey. The four keys are distinct and none is an arrow, so the
// results of give are not looked at.
KeyMap wasd()
{
    KeyMap map;
    map.give(Direction::Up, Qt::Key_W, {});
    map.give(Direction::Left, Qt::Key_A, {});
    map.give(Direction::Down, Qt::Key_S, {});
    map.give(Direction::Right, Qt::Key_D, {});
    return map;
}

}  // namespace

// Follows a key from the player's choice to its effect. A real window shows what a press does to
// the game, a bare KeyMap shows which keys a direction accepts, and the settings file is put
// through the same rule by name. Slots ending in _data supply the rows for the slot they are named
// after, and each row runs as a test of its own with a fresh window or map.
class AnswerKeys : public QObject {
    Q_OBJECT

private slots:
    // What a key press does to a game with the up arrow showing, the player
    // having given W A S D: climb, slide (judged, wrong) or nothing (never
    // judged). At the title START holds the keyboard and no key is judged.
    void eachKindOfKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("step");  // -10 climbs, +10 slides, 0 not judged
        const Qt::KeyboardModifiers none;
        // The rows fall into three groups: keys that match the arrow, keys that count as a wrong
        // answer, and keys left alone because they are modifiers, chords, system keys or the
        // game's own. AltGr shows the border: a character typed with it is judged, AltGr alone is
        // not.
        const struct {
            const char* name;
            int key;
            Qt::KeyboardModifiers modifiers;
            int step;
        } rows[] = {
            {"the arrow", Qt::Key_Up, none, -10},
            {"another arrow", Qt::Key_Left, none, 10},
            {"the arrow with Shift", Qt::Key_Up, Qt::ShiftModifier, -10},
            {"the number pad's arrow", Qt::Key_Up, Qt::KeypadModifier, -10},
            {"the mapped key", Qt::Key_W, none, -10},
            {"the mapped key with Shift", Qt::Key_W, Qt::ShiftModifier, -10},
            {"another direction's key", Qt::Key_A, none, 10},
            {"a letter", Qt::Key_Q, none, 10},
            {"a digit", Qt::Key_8, none, 10},
            {"space", Qt::Key_Space, none, 10},
            {"a key typed with AltGr", Qt::Key_At, Qt::GroupSwitchModifier, 10},
            {"a key with no code", Qt::Key_Zenkaku_Hankaku, none, 10},
            {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, 0},
            {"Ctrl alone", Qt::Key_Control, Qt::ControlModifier, 0},
            {"Alt+Tab's Alt", Qt::Key_Alt, Qt::AltModifier, 0},
            {"AltGr alone", Qt::Key_AltGr, none, 0},
            {"Super alone", Qt::Key_Super_L, Qt::MetaModifier, 0},
            {"Meta alone", Qt::Key_Meta, Qt::MetaModifier, 0},
            {"Caps Lock", Qt::Key_CapsLock, none, 0},
            {"Num Lock", Qt::Key_NumLock, none, 0},
            {"Ctrl+letter", Qt::Key_Q, Qt::ControlModifier, 0},
            {"Ctrl+mapped key", Qt::Key_W, Qt::ControlModifier, 0},
            {"Alt+Tab", Qt::Key_Tab, Qt::AltModifier, 0},
            {"Super+arrow", Qt::Key_Up, Qt::MetaModifier, 0},
            {"volume up", Qt::Key_VolumeUp, none, 0},
            {"mute", Qt::Key_VolumeMute, none, 0},
            {"brightness", Qt::Key_MonBrightnessDown, none, 0},
            {"play", Qt::Key_MediaPlay, none, 0},
            {"sleep", Qt::Key_Sleep, none, 0},
            {"F1, help", Qt::Key_F1, none, 0},
            {"F10, the menu", Qt::Key_F10, none, 0},
            {"the menu key", Qt::Key_Menu, none, 0},
            {"F11, full screen", Qt::Key_F11, none, 0},
            {"Pause", Qt::Key_Pause, none, 0},
            {"Escape", Qt::Key_Escape, none, 0},
        };
        // Each key is tried twice. At the title the expected step is 0 whatever the row says,
        // since no key is judged there.
        for (const auto& row : rows) {
            QTest::addRow("title, %s", row.name) << row.key << row.modifiers << 0;
            QTest::addRow("arrow up, %s", row.name) << row.key << row.modifiers << row.step;
        }
    }
    void eachKindOfKey()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, step);
        GameWindow window;
        const moko::WindowInsides inside(window);
        window.setKeys(wasd());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The row's name decides the scene, so the "title" prefix given in the data slot must stay
        // in step with this test.
        const bool atTitle = QByteArray(QTest::currentDataTag()).startsWith("title");
        if (!atTitle) inside.form().START_Click();  // the keyboard goes to the window
        inside.form().count = 30;                   // the arrow is up
        inside.form().shown = 1;
        inside.form().dir = 1;
        // The middle of the tree leaves room for either result: a climb gives 140, a slide 160,
        // and an unjudged key stays at 150.
        inside.form().ypos = 150;
        // To what holds the keyboard (QTest has no text for some of these keys).
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        // sendEvent delivers the press before it returns, so the checks below need no waiting.
        QApplication::sendEvent(window.focusWidget() ? window.focusWidget() : &window, &press);
        QCOMPARE(inside.form().ypos, 150.0 + step);
        // A judged key, right or wrong, ends the attempt and sets count back to 0; an ignored one
        // leaves the 30 set above.
        QCOMPARE(inside.form().count, step ? 0.0 : 30.0);
        // No key here may start the game from the title or stop one that is running.
        QCOMPARE(inside.timer().isActive(), !atTitle);
    }

    void givingAKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // An empty refusal means that the key is accepted.
        QTest::addColumn<std::optional<KeyMap::Refusal>>("refusal");
        using R = KeyMap::Refusal;
        const Qt::KeyboardModifiers none;
        QTest::newRow("a letter") << int(Qt::Key_W) << none << std::optional<R>();
        // The keypad modifier marks where a key sits and is no chord, so it is not refused as Ctrl
        // is below.
        QTest::newRow("the pad's 8") << int(Qt::Key_8) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                     << std::optional<R>();
        // From the pad or not, this is the left arrow, which belongs to Left even though the map
        // was never given it.
        QTest::newRow("the pad's arrow") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                         << std::optional(R::Taken);
        QTest::newRow("Shift") << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << std::optional(R::Modifier);
        QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << none << std::optional(R::Modifier);
        // The letter alone would be accepted; holding Ctrl is what gets it refused.
        QTest::newRow("Ctrl+letter") << int(Qt::Key_W) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                     << std::optional(R::Modifier);
        QTest::newRow("volume") << int(Qt::Key_VolumeUp) << none << std::optional(R::NotAnAnswer);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << std::optional(R::Escape);
        QTest::newRow("another arrow") << int(Qt::Key_Left) << none << std::optional(R::Taken);
        QTest::newRow("another direction's key") << int(Qt::Key_A) << none << std::optional(R::Taken);
        // Escape is one of them too, with a line of its own (above).
        for (int key : {Qt::Key_F1, Qt::Key_F10, Qt::Key_F11, Qt::Key_Menu, Qt::Key_Pause}) {
            QTest::addRow("the game's key %x", key) << key << none << std::optional(R::GameKey);
        }
    }
    // Up's key, Left having A: what is taken, and what is refused and why.
    void givingAKey()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(std::optional<KeyMap::Refusal>, refusal);
        KeyMap map;
        // give returns the refusal, so an empty result here says that Left got A. The row for
        // another direction's key depends on it.
        QVERIFY(!map.give(Direction::Left, Qt::Key_A, {}));
        const KeyMap before = map;
        QCOMPARE(map.give(Direction::Up, key, modifiers), refusal);
        if (refusal) {
            // A refused key must leave the map exactly as it was, with Left's A still in place.
            QVERIFY(map == before);
        } else {
            // Looked up through keyOf, as a press would be, so the pad's 8 must be found with its
            // modifier.
            QCOMPARE(map.direction(moko::keyOf(key, modifiers)), std::optional(Direction::Up));
        }
    }

    void thePadsKeysAreNotTheRowsKeys()
    {
        KeyMap map;
        map.give(Direction::Up, Qt::Key_8, Qt::KeypadModifier);
        // The pad's 8 answers with the up arrow's code, 38, while the 8 of the top row keeps its
        // own code, 56, and would be judged wrong.
        QCOMPARE(moko::answer(Qt::Key_8, Qt::KeypadModifier, map)->keyCode, 38);
        QCOMPARE(moko::answer(Qt::Key_8, {}, map)->keyCode, 56);
        // A direction's own arrow puts back the arrow alone.
        map.give(Direction::Up, Qt::Key_Up, {});
        QCOMPARE(map, KeyMap());
    }

    // The settings file is judged by the Keys window's own rule, each key in
    // the directions' order; what it refuses is left out of the keys kept.
    void theSettingsFileRefusesWhatTheKeysWindowRefuses()
    {
        using R = moko::KeyRefusal;
        using Names = std::array<std::optional<std::string>, 4>;  // left, up, right, down
        using Judged = std::array<std::optional<R>, 4>;
        const auto judged = [](const Names& names) { return moko::keyRule().judge(names); };
        // Directions without a name are not judged, and an accepted name also gives an empty
        // entry, so a list without refusals equals Judged{}.
        QCOMPARE(judged({"A", "Num+8", std::nullopt, "Space"}), Judged{});
        QCOMPARE(judged({std::nullopt, "Shift", std::nullopt, std::nullopt}), (Judged{{{}, R::Modifier, {}, {}}}));
        // Left may not have the up arrow. Up then gets S, so the second S, for Down, is the one
        // refused: of two equal keys the earlier direction keeps it.
        QCOMPARE(judged({"Up", "S", "Esc", "S"}), (Judged{{R::Taken, {}, R::Escape, R::Taken}}));
        // The name is taken from keyName so that it can be read back as a key; the refusal is then
        // about the key and not about its spelling.
        const std::string volume = moko::keyName(QKeyCombination(Qt::Key_VolumeUp));
        QCOMPARE(judged({volume, "Ctrl+A", "W,X", "NoSuchKey"}),
                 (Judged{{R::NotAnAnswer, R::NotAKey, R::NotAKey, R::NotAKey}}));

        // Test mode moves Qt's standard paths to a place of their own, so the file written and
        // removed here is not the player's.
        QStandardPaths::setTestModeEnabled(true);
        const QString path = moko::GameSettings::path();
        // Opening a file for writing does not create its directory.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only Up's S survives: Down repeats it, Left names another direction's arrow, and Escape
        // is refused for Right. The lines are out of the directions' order, but Up is still judged
        // before Down.
        file.write("key.up=S\nkey.down=S\nkey.left=Up\nkey.right=Escape\n");
        file.close();
        // Made after the file is closed, when the lines are sure to have left the write buffer.
        const moko::GameSettings settings;
        KeyMap expected;
        expected.give(Direction::Up, Qt::Key_S, {});
        QCOMPARE(moko::keptKeys(settings), expected);
        // Removed so that a later run does not start with these keys.
        QFile::remove(path);
    }
};

QTEST_MAIN(AnswerKeys)
#include "answer_keys_test.moc"
