// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/play/game_clock.h"
#include "platform/qt/menu/context_menu.h"
#include "platform/qt/play/pause.h"
#include "platform/qt/settings/game_settings.h"
#include "platform/qt/menu/game_speed.h"

#include <QTemporaryDir>
#include <QtTest>

using moko::GameClock;
using moko::GameSettings;
using moko::GameSpeed;

class SpeedTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    void init()
    {
        QFile::remove(GameSettings::path());
    }

    void aSpeedIsAWholeNumberFrom20To100_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("percent");  // 0: refused
        for (const char* good : {"20", "50", "75", "100", "070"}) QTest::newRow(good) << QString::fromLatin1(good) << QString::fromLatin1(good).toInt();
        for (const char* bad : {"0", "19", "101", "1000", "-50", "+50", "abc", "", "70.5", " 70", "70%", "0x50"}) {
            QTest::newRow(bad) << QString::fromLatin1(bad) << 0;
        }
    }
    void aSpeedIsAWholeNumberFrom20To100()
    {
        QFETCH(QString, text);
        QFETCH(int, percent);
        QCOMPARE(GameSpeed::parse(text).value_or(0), percent);
    }

    // The kept choice, unless the command line says otherwise for this run;
    // a kept value the menu does not offer counts as none.
    void theSpeedAtStart_data()
    {
        QTest::addColumn<QVariant>("kept");
        QTest::addColumn<int>("thisRun");  // 0: no --speed
        QTest::addColumn<int>("percent");
        QTest::newRow("first start") << QVariant() << 0 << 100;
        QTest::newRow("kept") << QVariant(60) << 0 << 60;
        QTest::newRow("--speed over kept") << QVariant(60) << 80 << 80;
        QTest::newRow("kept slowest") << QVariant(20) << 0 << 20;
        QTest::newRow("kept out of range") << QVariant(10) << 0 << 100;
        QTest::newRow("kept but not offered") << QVariant(75) << 0 << 100;
        QTest::newRow("kept damaged") << QVariant(QStringLiteral("fast")) << 0 << 100;
    }
    void theSpeedAtStart()
    {
        QFETCH(QVariant, kept);
        QFETCH(int, thisRun);
        QFETCH(int, percent);
        if (kept.isValid()) write("speed=" + kept.toString());
        QWidget window;
        window.setWindowTitle(QStringLiteral("もこ-ぺりりん"));
        moko::Pause pause;
        GameClock clock(pause);
        moko::ContextMenu menu(window, pause);
        GameSettings settings;
        const GameSpeed speed(window, clock, menu, settings, thisRun ? std::optional(thisRun) : std::nullopt);
        QCOMPARE(clock.speed(), percent);
        QCOMPARE(window.windowTitle(), percent == 100 ? QStringLiteral("もこ-ぺりりん")
                                                      : QStringLiteral("もこ-ぺりりん (%1 %)").arg(percent));
        // --speed is for this run only.
        QCOMPARE(read(), kept.isValid() ? "speed=" + kept.toString() + '\n' : QString());
    }

    void aChoiceFromTheMenuIsKept()
    {
        QWidget window;
        window.setWindowTitle(QStringLiteral("もこ-ぺりりん"));
        moko::Pause pause;
        GameClock clock(pause);
        moko::ContextMenu menu(window, pause);
        GameSettings settings;
        GameSpeed speed(window, clock, menu, settings, 90);
        clock.setPeriod(1);
        speed.choose(70);
        QCOMPARE(clock.timer().interval(), 71);
        QCOMPARE(window.windowTitle(), QStringLiteral("もこ-ぺりりん (70 %)"));
        QVERIFY(read().contains(QStringLiteral("\nspeed=70\n")));
        speed.choose(100);
        QCOMPARE(clock.timer().interval(), 50);
        QCOMPARE(window.windowTitle(), QStringLiteral("もこ-ぺりりん"));
        QVERIFY(read().contains(QStringLiteral("\nspeed=100\n")));
    }

private:
    void write(const QString& text)
    {
        QDir().mkpath(QFileInfo(GameSettings::path()).path());
        QFile file(GameSettings::path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((text + '\n').toUtf8());
        file.close();
    }
    QString read() const
    {
        QFile file(GameSettings::path());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir config;
};

QTEST_MAIN(SpeedTest)
#include "speed_test.moc"
