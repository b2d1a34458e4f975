// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/keys/keys.h"

#include <QtTest>

using moko::virtualKeyCode;

// Checks how Qt key values and modifiers turn into virtual key codes and a shift mask. A table
// pins individual translations, then a sweep looks for false arrows among two large key ranges,
// and a last test adds up modifier bits. The tests share no state, so they can run in any order.
class KeyCodes : public QObject {
    Q_OBJECT

private slots:
    void translatesByKeyName_data()
    {
        // Column names must match the QFETCH names below, and each value streamed in must have
        // exactly its column's type; hence the int() and Qt::KeyboardModifiers() wrappers around
        // plain enumerators.
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("code");
        const Qt::KeyboardModifiers none;
        QTest::newRow("left") << int(Qt::Key_Left) << none << 37;
        QTest::newRow("up") << int(Qt::Key_Up) << none << 38;
        QTest::newRow("right") << int(Qt::Key_Right) << none << 39;
        QTest::newRow("down") << int(Qt::Key_Down) << none << 40;
        QTest::newRow("keypad left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 37;
        QTest::newRow("keypad down") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 40;
        QTest::newRow("shifted arrow") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 38;
        QTest::newRow("letter") << int(Qt::Key_A) << none << 65;
        QTest::newRow("last letter") << int(Qt::Key_Z) << none << 90;
        QTest::newRow("digit") << int(Qt::Key_5) << none << 53;
        // The same Qt key gives two codes: 48 + 5 = 53 from the main row, 96 + 5 = 101 when the
        // keypad modifier is set.
        QTest::newRow("keypad digit") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 101;
        // Qt's values for these are 37 to 40: they must not read as arrows.
        QTest::newRow("shifted 5") << int(Qt::Key_Percent) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 53;
        QTest::newRow("shifted 7") << int(Qt::Key_Ampersand) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 55;
        QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << none << 222;
        QTest::newRow("shifted 9") << int(Qt::Key_ParenLeft) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 57;
        QTest::newRow("space") << int(Qt::Key_Space) << none << 32;
        QTest::newRow("enter") << int(Qt::Key_Return) << none << 13;
        QTest::newRow("escape") << int(Qt::Key_Escape) << none << 27;
        QTest::newRow("F1") << int(Qt::Key_F1) << none << 112;
        // A key with no translation gives 0.
        QTest::newRow("unknown") << int(Qt::Key_Zenkaku_Hankaku) << none << 0;
    }

    void translatesByKeyName()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, code);
        QCOMPARE(int(virtualKeyCode(key, modifiers)), code);
    }

    void noOtherKeyIsAnArrow()
    {
        // Qt's characters, then its named keys.
        QList<int> keys;
        // Named keys carry the bit 0x01000000, so each pass adds two values: 0x25 yields the
        // percent sign and 0x01000025.
        for (int key = 0; key <= 0xffff; ++key) keys << key << (0x01000000 | key);
        for (int key : keys) {
            for (auto modifiers :
                 {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::KeypadModifier)}) {
                const int code = virtualKeyCode(key, modifiers);
                const bool arrow =
                    key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
                // One direction is tested here: a code from 37 to 40 must come from an arrow. That
                // arrows do give those codes is the table's job.
                if (code >= 37 && code <= 40) QVERIFY2(arrow, qPrintable(QString::number(key, 16)));
            }
        }
    }

    void shiftState()
    {
        // Shift counts 1, Control 2 and Alt 4, so Shift with Alt is 1 + 4 = 5. The keypad modifier
        // adds nothing.
        QCOMPARE(int(moko::shiftState(Qt::ShiftModifier | Qt::AltModifier)), 5);
        QCOMPARE(int(moko::shiftState(Qt::ControlModifier | Qt::KeypadModifier)), 2);
    }
};

QTEST_GUILESS_MAIN(KeyCodes)
#include "key_codes_test.moc"
