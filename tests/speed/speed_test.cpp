// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/menu/context_menu.h"
#include "platform/qt/menu/game_speed.h"
#include "platform/qt/play/game_clock.h"
#include "platform/qt/play/pause.h"
#include "platform/qt/settings/game_settings.h"

#include <QTemporaryDir>
#include <QtTest>

using moko::GameClock;
using moko::GameSettings;
using moko::GameSpeed;

// Runs GameSpeed against a real clock, context menu, window and settings file, and judges it by
// the timer's interval, the window's title and the file's text. The settings file is the state the
// tests share: it lies under a temporary directory and is deleted before each test and each data
// row. Where a test needs a kept choice it writes the file first and builds the objects after, as
// GameSpeed settles its percentages while it is constructed. The title and the file are then
// compared with what that choice should leave behind.
class SpeedTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The directory has to be in place before init() or a test asks for GameSettings::path(),
        // so that a path taken from XDG_CONFIG_HOME leads into it and not to the player's own
        // settings.
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    // Qt Test calls this before each data row too, so no row sees what the last one kept. A file
    // that is not there is no error, as the result of the removal is ignored.
    void init() { QFile::remove(GameSettings::path()); }

    void aSpeedIsAWholeNumberFrom20To100_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("percent");  // 0: refused
        // "070" reads as decimal 70: a leading zero neither refuses the text nor makes it octal.
        for (const char* good : {"20", "50", "75", "100", "070"})
            QTest::newRow(good) << QString::fromLatin1(good) << QString::fromLatin1(good).toInt();
        // 19 and 101 stand just outside the range. "+50" and " 70" are texts that QString::toInt()
        // takes, so the parser has to be stricter than a plain conversion.
        for (const char* bad : {"0", "19", "101", "1000", "-50", "+50", "abc", "", "70.5", " 70", "70%", "0x50"}) {
            QTest::newRow(bad) << QString::fromLatin1(bad) << 0;
        }
    }
    void aSpeedIsAWholeNumberFrom20To100()
    {
        QFETCH(QString, text);
        QFETCH(int, percent);
        // A refusal is folded into 0, which cannot be mistaken for a speed because the range
        // begins at 20.
        QCOMPARE(GameSpeed::parse(text).value_or(0), percent);
    }

    // The kept choice, unless the command line says otherwise for this run;
    // a kept value the menu does not offer counts as none.
    void theSpeedAtStart_data()
    {
        QTest::addColumn<QVariant>("kept");
        QTest::addColumn<int>("thisRun");  // 0: no --speed
        QTest::addColumn<int>("percent");
        // An invalid QVariant means that no settings file is written at all.
        QTest::newRow("first start") << QVariant() << 0 << 100;
        QTest::newRow("kept") << QVariant(60) << 0 << 60;
        QTest::newRow("--speed over kept") << QVariant(60) << 80 << 80;
        QTest::newRow("kept slowest") << QVariant(20) << 0 << 20;
        QTest::newRow("kept out of range") << QVariant(10) << 0 << 100;
        // 75 is a good value for parse(), yet as a kept value it falls back to 100, since the menu
        // has no such entry.
        QTest::newRow("kept but not offered") << QVariant(75) << 0 << 100;
        QTest::newRow("kept damaged") << QVariant(QStringLiteral("fast")) << 0 << 100;
    }
    void theSpeedAtStart()
    {
        QFETCH(QVariant, kept);
        QFETCH(int, thisRun);
        QFETCH(int, percent);
        // Written before GameSettings is built below, so the value is there whenever the settings
        // are read.
        if (kept.isValid()) write("speed=" + kept.toString());
        QWidget window;
        window.setWindowTitle(QStringLiteral("もこ-ぺりりん"));
        moko::Pause pause;
        GameClock clock(pause);
        moko::ContextMenu menu(window, pause);
        GameSettings settings;
        // A thisRun of 0 becomes nullopt, the way to say that the command line gave no speed. The
        // objects passed in are declared earlier and so outlive the GameSpeed that was given them.
        const GameSpeed speed(window, clock, menu, settings, thisRun ? std::optional(thisRun) : std::nullopt);
        QCOMPARE(clock.speed(), percent);
        // At 100 the title carries no percentage; at 60 it gains " (60 %)" before the menu hint.
        QCOMPARE(window.windowTitle(), withHint(percent == 100 ? QStringLiteral("もこ-ぺりりん")
                                                               : QStringLiteral("もこ-ぺりりん (%1 %)").arg(percent)));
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
        // The 90 stands for a command line speed; a choice from the menu replaces it and, unlike
        // it, is written to the file.
        GameSpeed speed(window, clock, menu, settings, 90);
        clock.setPeriod(1);
        speed.choose(70);
        // Period 1 lasts 50 ms at full speed, so at 70 % it is 50 * 100 / 70 = 71.4, held as 71
        // whole milliseconds.
        QCOMPARE(clock.timer().interval(), 71);
        QCOMPARE(window.windowTitle(), withHint(QStringLiteral("もこ-ぺりりん (70 %)")));
        // The newline in front ties the match to the start of a line, so "arrow_speed=70" would
        // not pass for it.
        QVERIFY(read().contains(QStringLiteral("\nspeed=70\n")));
        speed.choose(100);
        QCOMPARE(clock.timer().interval(), 50);
        QCOMPARE(window.windowTitle(), withHint(QStringLiteral("もこ-ぺりりん")));
        // Full speed is written out like the others; going back to 100 does not drop the key.
        QVERIFY(read().contains(QStringLiteral("\nspeed=100\n")));
    }

    void anArrowSpeedIsAWholeNumberFrom10To100_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("percent");  // 0: refused
        for (const char* good : {"10", "30", "55", "100"})
            QTest::newRow(good) << QString::fromLatin1(good) << QString::fromLatin1(good).toInt();
        // The arrow's range reaches down to 10, so 9 is the nearest refusal. "30 %" is how the
        // title shows a percentage, not a form the parser takes.
        for (const char* bad : {"0", "9", "101", "-30", "30 %", ""})
            QTest::newRow(bad) << QString::fromLatin1(bad) << 0;
    }
    void anArrowSpeedIsAWholeNumberFrom10To100()
    {
        QFETCH(QString, text);
        QFETCH(int, percent);
        QCOMPARE(GameSpeed::parseArrow(text).value_or(0), percent);
    }

    // Kept beside the speed, --arrow-speed for this run only, and both in the title.
    void theArrowSpeedAtStart_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("thisRun");  // 0: no --arrow-speed
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("title");
        QTest::newRow("first start") << QString() << 0 << 100 << QStringLiteral("もこ-ぺりりん");
        QTest::newRow("kept") << QStringLiteral("arrow_speed=30") << 0 << 30
                              << QStringLiteral("もこ-ぺりりん (矢印 30 %)");
        // With both below 100 they share one pair of brackets, the game's speed first.
        QTest::newRow("kept with a speed") << QStringLiteral("speed=50\narrow_speed=10") << 0 << 10
                                           << QStringLiteral("もこ-ぺりりん (50 %, 矢印 10 %)");
        QTest::newRow("this run over kept")
            << QStringLiteral("arrow_speed=30") << 45 << 45 << QStringLiteral("もこ-ぺりりん (矢印 45 %)");
        // 35 lies within the range of parseArrow(), but a kept value must also be one the menu
        // offers.
        QTest::newRow("kept but not offered")
            << QStringLiteral("arrow_speed=35") << 0 << 100 << QStringLiteral("もこ-ぺりりん");
    }
    void theArrowSpeedAtStart()
    {
        QFETCH(QString, kept);
        QFETCH(int, thisRun);
        QFETCH(int, percent);
        QFETCH(QString, title);
        if (!kept.isEmpty()) write(kept);
        QWidget window;
        window.setWindowTitle(QStringLiteral("もこ-ぺりりん"));
        moko::Pause pause;
        GameClock clock(pause);
        moko::ContextMenu menu(window, pause);
        GameSettings settings;
        // The fifth argument is the speed for this run and the sixth the arrow's; nullopt leaves
        // the speed to the kept value.
        const GameSpeed speed(window, clock, menu, settings, std::nullopt,
                              thisRun ? std::optional(thisRun) : std::nullopt);
        QCOMPARE(speed.arrowPercent(), percent);
        QCOMPARE(window.windowTitle(), withHint(title));
        // Neither reading the kept values nor a value for this run may change the file.
        QCOMPARE(read(), kept.isEmpty() ? QString() : kept + '\n');
    }

    // Only the ticks while the arrow is up are longer: from the tick that shows
    // it until it is answered, withdrawn or the game ends.
    void theArrowSlowsOnlyItsOwnTicks()
    {
        namespace ev = moko::event;
        QWidget window;
        moko::Pause pause;
        GameClock clock(pause);
        moko::ContextMenu menu(window, pause);
        GameSettings settings;
        // The two percentages multiply: 50 ms at 50 % is 100 ms, and with the arrow at 20 % of
        // that pace a tick lasts 500 ms.
        GameSpeed speed(window, clock, menu, settings, 50, 20);
        clock.setPeriod(1);
        QCOMPARE(clock.timer().interval(), 100);
        const moko::GameEvent ends[] = {ev::AnswerJudged{moko::Judgement::Right},
                                        ev::AnswerJudged{moko::Judgement::Wrong}, ev::ArrowWithdrawn{},
                                        ev::GameEnded{false, 3, 900}, ev::TitleShown{}};
        // Each round shows the arrow afresh and ends it in another way, so a round also proves
        // that the last ending left the clock ready for a new arrow.
        for (const moko::GameEvent& end : ends) {
            clock.heard(ev::PulseTurned{true});
            QCOMPARE(clock.timer().interval(), 100);
            clock.heard(ev::ArrowShown{moko::Direction::Up, 2});
            QCOMPARE(clock.timer().interval(), 500);
            // A second passing is not an ending, so the long tick has to stay.
            clock.heard(ev::SecondPassed{40});
            QCOMPARE(clock.timer().interval(), 500);
            clock.heard(end);
            QCOMPARE(clock.timer().interval(), 100);
        }
        // Chosen while the arrow is up, it counts from the next tick; a pause stops the clock whatever its pace.
        clock.heard(ev::ArrowShown{moko::Direction::Left, 11});
        speed.chooseArrow(10);
        // 100 ms at 10 % gives 1000 ms; the new choice reaches the timer without waiting for
        // another ArrowShown.
        QCOMPARE(clock.timer().interval(), 1000);
        QVERIFY(read().contains(QStringLiteral("arrow_speed=10\n")));
        pause.hold(moko::Pause::Reason::Away);
        QVERIFY(!clock.timer().isActive());
        pause.release(moko::Pause::Reason::Away);
        // Releasing the one reason held brings back the arrow's pace, not the plain 100 ms.
        QCOMPARE(clock.timer().interval(), 1000);
    }

private:
    // The title says where the menu is, after the speeds.
    static QString withHint(const QString& title) { return title + QStringLiteral(" — メニュー: 右クリックか F10"); }
    void write(const QString& text)
    {
        // QFile does not create directories, and the fresh temporary one may lack the settings'
        // own folder.
        QDir().mkpath(QFileInfo(GameSettings::path()).path());
        QFile file(GameSettings::path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((text + '\n').toUtf8());
        file.close();
    }
    QString read() const
    {
        QFile file(GameSettings::path());
        // A missing file reads as a null string, which equals an empty one; the rows with nothing
        // kept rely on this.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir config;
};

QTEST_MAIN(SpeedTest)
#include "speed_test.moc"
