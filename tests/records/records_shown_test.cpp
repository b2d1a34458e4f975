// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// The records as the player meets them, fed the events the window tells of a
// game: the words after the end box, the Records window, the lines on
// standard error.
#include "platform/qt/menu/context_menu.h"
#include "platform/qt/play/pause.h"
#include "platform/qt/records/record_line.h"
#include "platform/qt/records/records.h"
#include "platform/qt/records/records_table.h"
#include "platform/qt/drawing/zoom.h"

#include <QDialog>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <fstream>

#include <unistd.h>

using moko::records::Records;

namespace {

// What goes to standard error while it lives.
class StandardError {
public:
    StandardError() : file_(std::tmpfile()), saved_(::dup(2))
    {
        std::fflush(stderr);
        ::dup2(::fileno(file_), 2);
    }
    ~StandardError()
    {
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        std::fclose(file_);
    }
    QStringList lines()
    {
        std::fflush(stderr);
        std::rewind(file_);
        QByteArray all;
        char chunk[4096];
        for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file_)) > 0;) all.append(chunk, static_cast<qsizetype>(got));
        return QString::fromLocal8Bit(all).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    std::FILE* file_;
    int saved_;
};

}  // namespace

class RecordsShownTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        data.reset(new QTemporaryDir);
        qputenv("XDG_DATA_HOME", data->path().toLocal8Bit());
        window.reset(new QWidget);
        window->resize(moko::Zoom::scene() * 2);
        menu = new moko::ContextMenu(*window, pause);
        speed = 100;
        records.reset(new Records(*window, phase, *menu, [this] { return speed; }));
        window->show();
    }
    void cleanup()
    {
        records.reset();
        window.reset();
    }

    void aGameThatTakesAPlaceSaysSoOnceTheBoxIsClosed()
    {
        play(3, 2000);
        QVERIFY(!shown());  // not while the box is open
        tell(moko::event::TitleShown{});  // the box is closed
        settle();
        QVERIFY(shown());
        QCOMPARE(records->line()->text(), moko::records::placeTaken(1));
        // Where nothing of the game is drawn, at the window's zoom.
        moko::Zoom zoom;
        zoom.fit(window->size(), window->devicePixelRatioF());
        QVERIFY(zoom.toWindow(moko::records::RecordLine::freeSpace()).contains(records->line()->geometry()));
        // The help page lies over the scene: it hides the words while it shows.
        tell(moko::event::HelpShown{});
        QVERIFY(!shown());
        tell(moko::event::TitleShown{});
        QVERIFY(shown());
        // The next START takes it away; a worse game then says its place.
        tell(moko::event::GameStarted{});
        QVERIFY(!shown());
        play(3, 3000, false);
        tell(moko::event::TitleShown{});  // the box is closed
        settle();
        QCOMPARE(records->line()->text(), moko::records::placeTaken(2));
        // Both games are in the file, one line each.
        QCOMPARE(fileLines().size(), 2);
    }

    void aGameLeftOrOutOfTheTenBestSaysNothing()
    {
        for (int i = 0; i < 10; ++i) {
            play(5, 1000 + i);
            tell(moko::event::TitleShown{});  // the box is closed
        }
        settle();
        play(1, 1500);  // below the ten best
        tell(moko::event::TitleShown{});  // the box is closed
        settle();
        QVERIFY(!shown());
        // Left by closing the window: the ticks, no box, no result.
        tell(moko::event::GameStarted{});
        for (int t = 0; t < 100; ++t) records->ticked();
        QCOMPARE(fileLines().size(), 11);
    }

    // The file is read only when it is needed, and what is wrong with it is said once a run.
    void aDamagedFileIsToldOfOnceAndNotReadAtStart()
    {
        records.reset();
        writeFile("garbage\n" + std::string(300, 'x') + "\n");
        StandardError errors;
        records.reset(new Records(*window, phase, *menu, [this] { return speed; }));
        QCoreApplication::processEvents();
        QVERIFY(errors.lines().isEmpty());
        play(2, 2000);
        tell(moko::event::TitleShown{});  // the box is closed
        settle();
        QCOMPARE(records->line()->text(), moko::records::placeTaken(1));
        play(2, 2500);
        tell(moko::event::TitleShown{});  // the box is closed
        settle();
        records->openWindow();
        closeRecordsWindow();
        const QStringList said = errors.lines();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].contains(QStringLiteral("records.txt")), qPrintable(said[0]));
    }

    void aResultThatCannotBeKeptIsSaidAndTheGameGoesOn()
    {
        // A folder where the file should be.
        QDir(data->path()).mkpath(QStringLiteral("moko-peririn/records.txt"));
        StandardError errors;
        play(4, 2000);
        tell(moko::event::TitleShown{});  // the box is closed
        settle();
        QVERIFY(!shown());
        const QStringList said = errors.lines();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].contains(QStringLiteral("records.txt")), qPrintable(said[0]));
    }

    // Per speed a page, with the speed the game is at in front; keys alone move in it.
    void theRecordsWindowListsEachSpeed()
    {
        play(10, 9000);
        tell(moko::event::TitleShown{});  // the box is closed
        speed = 50;
        play(2, 1500);
        tell(moko::event::TitleShown{});  // the box is closed
        settle();
        records->openWindow();
        auto* shown = window->findChild<QDialog*>(QStringLiteral("records"));
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        auto* pages = shown->findChild<QTabWidget*>();
        QCOMPARE(pages->count(), 2);
        QCOMPARE(pages->tabText(pages->currentIndex()), moko::records::speedName(50));
        auto* table = qobject_cast<QTableWidget*>(pages->currentWidget());
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("2"));
        QCOMPARE(table->item(0, 2)->text(), moko::records::row(1, {0, 50, 2, 1500})[2]);
        // Tab leaves the list for Close and comes round to the page's tabs.
        QVERIFY(table->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!table->hasFocus());
        // Escape closes it.
        closeRecordsWindow();
    }

    // --records: only the speeds played, each with its heading, a game a line.
    void theTableAsPrinted()
    {
        moko::records::BestGames best;
        QCOMPARE(moko::records::printed(best), moko::records::noGames() + u'\n');
        best.add({1797199200, 80, 4, 4000});
        best.add({1797199200, 80, 10, 9000});
        const QStringList lines = moko::records::printed(best).split(u'\n');
        QCOMPARE(lines.size(), 5);  // heading, columns, two games, and the end of the last line
        QCOMPARE(lines[0], moko::records::speedName(80));
        QCOMPARE(lines[1].count(u'\t'), 3);
        QVERIFY2(lines[2].startsWith(QStringLiteral("1\t10\t450.00 ")), qPrintable(lines[2]));
        QVERIFY2(lines[3].startsWith(QStringLiteral("2\t4\t200.00 ")), qPrintable(lines[3]));
    }

private:
    bool shown() const { return records->line() && records->line()->isVisible(); }
    // The game's events, as the window tells them: the phase first.
    void tell(const moko::GameEvent& event)
    {
        phase.heard(event);
        records->heard(event);
    }
    // A game: START, its ticks, and its end, with the box open after it.
    void play(int score, int ticks, bool start = true)
    {
        if (start) tell(moko::event::GameStarted{});
        for (int t = 0; t < ticks; ++t) records->ticked();
        tell(moko::event::GameEnded{score == 10, score, ticks});
    }
    void settle()
    {
        records->waitForReading();
        QCoreApplication::processEvents();
    }
    void closeRecordsWindow()
    {
        auto* shown = window->findChild<QDialog*>(QStringLiteral("records"));
        QVERIFY(shown);
        QVERIFY(pause.heldFor(moko::Pause::Reason::OwnWindow));  // the game waits while the table is read
        QPointer<QDialog> watched = shown;
        QTest::keyClick(shown, Qt::Key_Escape);
        QTRY_VERIFY(!watched || !watched->isVisible());
        QVERIFY(!pause.held());
    }
    std::string path() const { return (data->path() + QStringLiteral("/moko-peririn/records.txt")).toStdString(); }
    void writeFile(const std::string& bytes)
    {
        QDir(data->path()).mkpath(QStringLiteral("moko-peririn"));
        std::ofstream(path(), std::ios::binary) << bytes;
    }
    QStringList fileLines() const
    {
        QFile file(QString::fromStdString(path()));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    std::unique_ptr<QTemporaryDir> data;
    moko::Pause pause;
    std::unique_ptr<QWidget> window;
    moko::ContextMenu* menu = nullptr;
    int speed = 100;
    moko::PhaseFollower phase;
    std::unique_ptr<Records> records;
};

QTEST_MAIN(RecordsShownTest)
#include "records_shown_test.moc"
