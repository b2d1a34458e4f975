// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// The records as the player meets them, fed the events the window tells of a
// game: the words after the end box, the Records window, the lines on
// standard error.
#include "game/game_event.h"
#include "platform/qt/drawing/zoom.h"
#include "platform/qt/menu/context_menu.h"
#include "platform/qt/play/pause.h"
#include "platform/qt/records/reaction_chart.h"
#include "platform/qt/records/record_line.h"
#include "platform/qt/records/records.h"
#include "platform/qt/records/records_table.h"
#include "platform/qt/records/records_window.h"
#include "platform/qt/translations/game_language.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextLayout>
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
        for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file_)) > 0;)
            all.append(chunk, static_cast<qsizetype>(got));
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
        QVERIFY(!shown());                // not while the box is open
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
        play(1, 1500);                    // below the ten best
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

    // Per kind a page, with the kind the game is at in front, and the
    // reactions' page; keys alone move in it.
    void theRecordsWindowListsEachKind()
    {
        play(10, 9000);
        tell(moko::event::TitleShown{});  // the box is closed
        speed = 50;
        play(2, 1500);
        tell(moko::event::TitleShown{});  // the box is closed
        settle();
        records->openWindow();
        auto* shown = recordsWindow();
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        settle();
        QVERIFY(shown->filled());
        auto* pages = shown->findChild<QTabWidget*>();
        QCOMPARE(pages->count(), 3);
        QCOMPARE(pages->tabText(pages->currentIndex()), moko::records::kindName({50, 100}));
        QVERIFY(dynamic_cast<moko::records::ReactionChart*>(
            pages->widget(2)->findChild<QWidget*>(QStringLiteral("reactionChart"))));
        auto* table = qobject_cast<QTableWidget*>(pages->currentWidget());
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("2"));
        QCOMPARE(table->item(0, 2)->text(), moko::records::row(1, {0, 50, 2, 1500})[2]);
        // The win is marked.
        auto* fastest = qobject_cast<QTableWidget*>(pages->widget(0));
        QVERIFY(fastest->item(0, 1)->text().contains(moko::records::wonMark()));
        // Tab leaves the list for Close and comes round to the page's tabs.
        QVERIFY(table->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!table->hasFocus());
        // Escape closes it.
        closeRecordsWindow();
    }

    // The window opens before the file is read, and fills when the worker is done.
    void theRecordsWindowOpensBeforeTheReading()
    {
        writeFile(moko::records::line({1797199200, 100, 4, 4000}));
        records->openWindow();
        auto* shown = recordsWindow();
        QVERIFY(shown);
        QVERIFY(!shown->filled());
        QVERIFY(shown->findChild<QLabel*>()->text() == moko::records::reading() || !shown->findChild<QTableWidget*>());
        settle();
        QVERIFY(shown->filled());
        QCOMPARE(shown->findChild<QTableWidget*>()->rowCount(), 1);
        closeRecordsWindow();
    }

    // A file past what a reading takes: its newest games, and one line that says so.
    void aFileTooLongIsReadFromItsNewestGamesAndSaysSo()
    {
        writeFile(moko::records::line({1797199200, 100, 9, 4000}));
        QVERIFY(::truncate(path().c_str(), static_cast<off_t>(moko::records::readLimit) + (1 << 20)) == 0);  // a hole
        {
            std::ofstream(path(), std::ios::binary | std::ios::app) << "\n"
                                                                    << moko::records::line({1797199300, 100, 2, 900});
        }
        StandardError errors;
        records->openWindow();
        auto* shown = recordsWindow();
        settle();
        QVERIFY(shown->filled());
        auto* table = shown->findChild<QTableWidget*>();
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("2"));
        bool said = false;
        for (const QLabel* label : shown->findChildren<QLabel*>())
            said =
                said || (label->isVisible() && label->text().contains(QString::number(moko::records::readLimit >> 20)));
        QVERIFY(said);
        QCOMPARE(errors.lines().size(), 1);
        closeRecordsWindow();
    }

    // Ten rows whole, every column, at the window's font at each zoom.
    void theRecordsWindowShowsTenRowsWholeAtEveryZoom()
    {
        std::string lines;
        for (int i = 0; i < 10; ++i)
            lines += moko::records::line(
                {1797199200 + i, 100, 10, 9000 + i, 100, moko::records::Reactions{160, 3, 2, 1, 412, 251}});
        writeFile(lines);
        for (const int zoom : {1, 2, 3}) {
            QFont font = window->font();
            font.setPixelSize(12 * zoom);
            window->setFont(font);
            records->openWindow();
            auto* shown = recordsWindow();
            QVERIFY(QTest::qWaitForWindowExposed(shown));
            settle();
            auto* table = shown->findChild<QTableWidget*>();
            QVERIFY(table);
            QCOMPARE(table->font().pixelSize(), 12 * zoom);
            QCOMPARE(table->rowCount(), 10);
            const QRect seen = table->viewport()->rect();
            const QFontMetrics metrics(table->font());
            for (int c = 0; c < table->columnCount(); ++c) {
                const QRect cell = table->visualRect(table->model()->index(9, c));
                const QString what = QStringLiteral("zoom %1, column %2").arg(zoom).arg(c);
                QVERIFY2(seen.contains(cell), qPrintable(what));
                // Its text whole in it, not cut short.
                QVERIFY2(cell.height() >= metrics.height(), qPrintable(what));
                QVERIFY2(cell.width() >= metrics.horizontalAdvance(table->item(9, c)->text()), qPrintable(what));
                const QString heading = table->horizontalHeaderItem(c)->text();
                QVERIFY2(table->horizontalHeader()->sectionSize(c) >= metrics.horizontalAdvance(heading),
                         qPrintable(what));
            }
            closeRecordsWindow();
            QTRY_VERIFY(!recordsWindow());
        }
    }

    // The reactions page's words wrap between words, never inside one: the
    // summary at its spaces, the key between its entries, at any width and
    // zoom, in Japanese (which may break between any two characters) and English.
    void theReactionsPageWrapsBetweenWords()
    {
        const auto games = std::make_shared<const std::vector<moko::records::ReactionPoint>>(
            std::vector<moko::records::ReactionPoint>{{1797199200, 412, 251}, {1797199300, 289, 230}});
        for (const QString& language : {QString(), QStringLiteral("en")}) {
            QVERIFY(moko::gameLanguage::use(language));
            const std::unique_ptr<QWidget> page(moko::records::reactionsPage(games));
            for (const int pixels : {12, 36}) {
                QFont font = page->font();
                font.setPixelSize(pixels);
                page->setFont(font);
                for (const auto& [name, between] : {std::pair{"reactionsSummary", QChar(u' ')},
                                                    std::pair{"reactionsKey", QChar(0x2003)}}) {
                    const auto* label = page->findChild<QLabel*>(QLatin1String(name));
                    QVERIFY2(label && label->wordWrap(), name);
                    const QString text = label->text();
                    // From the widest run between breaks, which then stands alone, to the whole line.
                    const QFontMetrics metrics(label->font());
                    int widest = 0;
                    for (const QString& run : text.split(between))
                        widest = std::max(widest, metrics.horizontalAdvance(run));
                    for (int width = widest + 1; width <= metrics.horizontalAdvance(text); width += pixels / 4) {
                        QTextLayout layout(text, label->font());
                        QTextOption wrapping;
                        wrapping.setWrapMode(QTextOption::WordWrap);
                        layout.setTextOption(wrapping);
                        layout.beginLayout();
                        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                            line.setLineWidth(width);
                            const int start = line.textStart();
                            QVERIFY2(start == 0 || text[start - 1] == between,
                                     qPrintable(QStringLiteral("%1 %2 at %3 px, %4 px wide: breaks at \"%5\"")
                                                    .arg(language, QLatin1String(name))
                                                    .arg(pixels)
                                                    .arg(width)
                                                    .arg(text.mid(start).remove(QChar(0x2060)).left(4))));
                        }
                        layout.endLayout();
                    }
                }
            }
        }
        moko::gameLanguage::use({});
    }

    // A game in which the pig never climbed is kept in the file, and never praised.
    void aGameWithoutAClimbIsKeptButNotPraised()
    {
        play(0, 1001);
        tell(moko::event::TitleShown{});  // the box is closed
        settle();
        QVERIFY(!shown());
        QCOMPARE(fileLines().size(), 1);
        play(1, 1500);
        tell(moko::event::TitleShown{});  // the box is closed
        settle();
        QCOMPARE(records->line()->text(), moko::records::placeTaken(1));
    }

    // The reactions the game's events tell go on the game's line, and their
    // median is said beside the place the game took.
    void theReactionsAreKeptAndSaid()
    {
        using namespace moko;
        tell(event::GameStarted{});
        for (const Judgement judgement : {Judgement::Right, Judgement::Wrong, Judgement::Right, Judgement::Late}) {
            tell(event::ArrowShown{Direction::Left, 20});
            QTest::qWait(1);  // an answer a millisecond later at least, so that it is timed
            tell(event::AnswerJudged{judgement});
        }
        play(1, 1500, false);
        tell(event::TitleShown{});  // the box is closed
        settle();
        const QStringList kept = fileLines();
        QCOMPARE(kept.size(), 1);
        QVERIFY2(kept[0].contains(QStringLiteral(" right=2 wrong=1 early=0 late=1 median=")), qPrintable(kept[0]));
        const auto game = records::parse(kept[0].toStdString());
        QVERIFY(game && game->reactions && game->reactions->timed());
        QCOMPARE(records->line()->text(),
                 records::placeTaken(1) + u'\n' + records::reactionTaken(game->reactions->median));
    }

    // --records for a person: per kind a heading, its columns lined up.
    void theTableAsPrinted()
    {
        moko::records::BestGames best;
        QCOMPARE(moko::records::printed(best), moko::records::noGames() + u'\n');
        best.add({1797199200, 80, 4, 4000});
        best.add({1797199200, 80, 10, 9000, 100, moko::records::Reactions{160, 3, 2, 1, 412, 251}});
        best.add({1797199200, 80, 3, 400, 30});
        const QStringList lines = moko::records::printed(best).split(u'\n');
        QCOMPARE(lines.size(), 9);  // per kind a heading, the columns, its games, a blank line between; the end
        QCOMPARE(lines[0], moko::records::kindName({80, 100}));
        QCOMPARE(lines[5], moko::records::kindName({80, 30}));
        // The date, last, starts in the same column on every line.
        const QStringList dates{moko::records::headings().last(),
                                moko::records::row(1, {1797199200, 80, 10, 9000}).last(),
                                moko::records::row(2, {1797199200, 80, 4, 4000}).last()};
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(lines[1 + i].endsWith(dates[i]), qPrintable(lines[1 + i]));
            QCOMPARE(moko::records::terminalWidth(lines[1 + i]) - moko::records::terminalWidth(dates[i]),
                     moko::records::terminalWidth(lines[1]) - moko::records::terminalWidth(dates[0]));
        }
        QVERIFY(lines[2].contains(moko::records::wonMark()));
        QVERIFY(lines[2].contains(QStringLiteral("412 ms")));
        QCOMPARE(moko::records::terminalWidth(QStringLiteral("順位 a")), 6);
    }

    // --records into a pipe: a header of names, then a bare row per record.
    void theTableForPrograms()
    {
        moko::records::BestGames best;
        const QString header = QStringLiteral(
            "speed\tarrow\tplace\tscore\twon\tseconds\tdate\tright\twrong\tearly\tlate\tmedian_ms\tfastest_ms\n");
        QCOMPARE(moko::records::printedForPrograms(best), header);
        best.add({1797199245, 80, 4, 4000});
        best.add({1797199200, 80, 10, 9000, 100, moko::records::Reactions{160, 3, 2, 1, 412, 251}});
        best.add({1797199200, 100, 3, 400, 30});
        QCOMPARE(moko::records::printedForPrograms(best),
                 header + QStringLiteral("100\t30\t1\t3\t0\t20.00\t2026-12-13T22:00:00Z\t\t\t\t\t\t\n"
                                         "80\t100\t1\t10\t1\t450.00\t2026-12-13T22:00:00Z\t160\t3\t2\t1\t412\t251\n"
                                         "80\t100\t2\t4\t0\t200.00\t2026-12-13T22:00:45Z\t\t\t\t\t\t\n"));
    }

private:
    // By name and dynamic_cast: the window is no Q_OBJECT, so qobject_cast would take any dialog for it.
    moko::records::RecordsWindow* recordsWindow() const
    {
        return dynamic_cast<moko::records::RecordsWindow*>(window->findChild<QDialog*>(QStringLiteral("records")));
    }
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
