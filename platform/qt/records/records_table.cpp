// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/records/records_table.h"

#include "files/files.h"
#include "platform/qt/translations/player_line.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace moko::records {

namespace {

// The folder comes from the environment: quoted, and cut short when long.
QString pathText(const std::filesystem::path& file)
{
    // Only the folder: the messages name records.txt themselves.
    return QString::fromStdString(files::quoted(file.parent_path().string()));
}

// Both ends of each range belong to it. 速 (U+901F) is in 4E00 to 9FFF and so is wide; the
// half-width ｱ (U+FF71) lies past FF60 and is not.
bool wide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// `right` sets the text against the right edge. A text wider than `width` gets no gap and is not
// cut.
QString padded(const QString& text, int width, bool right)
{
    const QString gap(std::max(0, width - terminalWidth(text)), u' ');
    return right ? gap + text : text + gap;
}

}  // namespace

int terminalWidth(const QString& text)
{
    int width = 0;
    // Taken as UCS-4, a character beyond U+FFFF counts once instead of as two surrogates, and the
    // last range in wide() can match it. "速さ 100 %" takes 10 columns: two wide characters make 4,
    // the other six 1 each.
    for (const char32_t c : text.toUcs4()) width += wide(c) ? 2 : 1;
    return width;
}

std::vector<Kind> shownKinds(const BestGames& best)
{
    std::vector<Kind> kinds = best.played();
    // Only the front is looked at, which relies on played() giving the fastest kind first: a
    // default kind further back would be listed twice.
    if (kinds.empty() || kinds.front() != Kind{}) kinds.insert(kinds.begin(), Kind{});
    return kinds;
}

QString kindName(Kind kind)
{
    // The % after the number has no digit behind it, so the next arg() does not take it for a
    // marker.
    const QString speed = QCoreApplication::translate("Records", "速さ %1 %").arg(kind.speed);
    return kind.arrow == fastestSpeed ? speed
                                      : QCoreApplication::translate("Records", "%1 矢 %2 %").arg(speed).arg(kind.arrow);
}

// The order is that of the cells in row(): the printed table and the window pair the two by index,
// so a column added or moved here must be changed there as well.
QStringList headings()
{
    return {QCoreApplication::translate("Records", "順位"), QCoreApplication::translate("Records", "スコア"),
            QCoreApplication::translate("Records", "時間"), QCoreApplication::translate("Records", "反応"),
            QCoreApplication::translate("Records", "日付")};
}

QString wonMark() { return QCoreApplication::translate("Records", "★勝ち"); }

QStringList row(int place, const Record& game)
{
    const QDateTime ended = QDateTime::fromSecsSinceEpoch(game.date).toLocalTime();
    const QString score = QString::number(game.score);
    // A game without reactions, or with none timed, gets an empty cell, not "0 ms".
    const bool timed = game.reactions && game.reactions->timed();
    return {QString::number(place), game.won() ? score + u' ' + wonMark() : score,
            QCoreApplication::translate("Records", "%1 秒").arg(QString::fromStdString(seconds(game.ticks))),
            timed ? QCoreApplication::translate("Records", "%1 ms").arg(game.reactions->median) : QString(),
            QLocale().toString(ended, QLocale::ShortFormat)};
}

QString noGames() { return QCoreApplication::translate("Records", "まだ記録がありません。"); }
QString reading() { return QCoreApplication::translate("Records", "読んでいます…"); }

QString printed(const BestGames& best)
{
    if (best.empty()) return noGames() + u'\n';
    QString text;
    const QStringList names = headings();
    for (const Kind kind : best.played()) {
        const auto games = best.of(kind);
        // The headings go in as the first line, so that they count towards the column widths too.
        std::vector<QStringList> lines{names};
        for (std::size_t i = 0; i < games.size(); ++i) lines.push_back(row(static_cast<int>(i) + 1, games[i]));
        std::vector<int> widths(static_cast<std::size_t>(names.size()), 0);
        // Each column becomes as wide as its widest cell, measured in terminal columns: 順位 needs
        // 4, although it is two characters long.
        for (const auto& cells : lines)
            for (qsizetype c = 0; c < cells.size(); ++c)
                widths[static_cast<std::size_t>(c)] =
                    std::max(widths[static_cast<std::size_t>(c)], terminalWidth(cells[c]));
        // An empty line between two kinds, none before the first.
        if (!text.isEmpty()) text += u'\n';
        text += kindName(kind) + u'\n';
        for (const auto& cells : lines) {
            // Column 1, the score, is set to the left as well: a won game's mark follows its
            // digits, so the right edge would not line them up.
            QStringList shown;
            // Numbers to the right, so that their digits line up; the date, last, to the left.
            for (qsizetype c = 0; c < cells.size(); ++c)
                shown << padded(cells[c], widths[static_cast<std::size_t>(c)], c + 1 < cells.size() && c != 1);
            // The last column is padded too, which would leave spaces at the ends of lines; they
            // are cut off again.
            QString joined = shown.join(QStringLiteral("  "));
            while (joined.endsWith(u' ')) joined.chop(1);
            text += joined + u'\n';
        }
    }
    return text;
}

QString printedForPrograms(const BestGames& best)
{
    // These names are not translated, and their order must match the cells put together below:
    // seven about the game, then six about its reactions.
    QString text = QStringLiteral(
        "speed\tarrow\tplace\tscore\twon\tseconds\tdate\tright\twrong\tearly\tlate\tmedian_ms\t"
        "fastest_ms\n");
    for (const Kind kind : best.played()) {
        const auto games = best.of(kind);
        for (std::size_t i = 0; i < games.size(); ++i) {
            const Record& game = games[i];
            QStringList cells{QString::number(game.speed),
                              QString::number(game.arrow),
                              QString::number(i + 1),
                              QString::number(game.score),
                              game.won() ? QStringLiteral("1") : QStringLiteral("0"),
                              QString::fromStdString(seconds(game.ticks)),
                              QString::fromStdString(isoDate(game.date))};
            const auto& r = game.reactions;
            // Empty cells keep the tabs, so each line has 13 fields. An empty cell means not
            // measured, where 0 would mean counted and none found; a game with reactions but no
            // timed one still gives its four counts.
            cells << (r ? QString::number(r->right) : QString()) << (r ? QString::number(r->wrong) : QString())
                  << (r ? QString::number(r->early) : QString()) << (r ? QString::number(r->late) : QString())
                  << (r && r->timed() ? QString::number(r->median) : QString())
                  << (r && r->timed() ? QString::number(r->fastest) : QString());
            text += cells.join(u'\t') + u'\n';
        }
    }
    return text;
}

int printRecords()
{
    Reading reading;
    // Without a data folder the reading stays as constructed and is printed all the same.
    if (const auto file = recordsFile()) {
        reading = read(*file);
        if (const QString about = aboutTheFile(*file, reading); !about.isEmpty()) sayToPlayer(about);
    }
    const bool person = ::isatty(STDOUT_FILENO) == 1;
    const QString text = person ? printed(reading.best) : printedForPrograms(reading.best);
    // A terminal gets the locale's encoding, a program UTF-8 whatever the locale. The converted
    // bytes are a temporary that lives until fputs has returned.
    std::fputs((person ? text.toLocal8Bit() : text.toUtf8()).constData(), stdout);
    return 0;
}

// Places count from 1; showPlace does not ask for the words of place 0.
QString placeTaken(int place)
{
    return place == 1 ? QCoreApplication::translate("Records", "新記録！")
                      : QCoreApplication::translate("Records", "%1位！").arg(place);
}

QString reactionTaken(int median) { return QCoreApplication::translate("Records", "反応 %1 ms").arg(median); }

QString aboutTheFile(const std::filesystem::path& file, const Reading& reading)
{
    if (reading.state == Reading::State::Unreadable)
        return QCoreApplication::translate("Records", "records.txt in %1 cannot be read (%2); it is left as it is")
            .arg(pathText(file), QString::fromStdString(reading.message));
    // One line at most is said, so a file that was cut short and also had lines passed over tells
    // only of the cut. The limit is in bytes, and the shift by 20 makes it MiB: 8388608 would show
    // as 8.
    if (reading.shortened)
        return QCoreApplication::translate(
                   "Records",
                   "records.txt in %1 is longer than %2 MiB: only its newest %2 MiB were read; the file is left as it is")
            .arg(pathText(file))
            .arg(readLimit >> 20);
    if (reading.skipped > 0)
        return QCoreApplication::translate(
                   "Records",
                   "lines of records.txt in %1 that are no game were passed over (%2 of them); the file is left as it is")
            .arg(pathText(file))
            .arg(reading.skipped);
    // Callers take the empty text as the sign to say nothing.
    return {};
}

QString notKept(const std::filesystem::path& file, const std::string& why)
{
    // Both texts go in with one call, so a "%2" in the folder's name is not taken for the second
    // marker.
    return QCoreApplication::translate("Records", "this game's result could not be kept in records.txt in %1 (%2)")
        .arg(pathText(file), QString::fromStdString(why));
}

QString noDataFolder()
{
    return QCoreApplication::translate(
        "Records",
        "this game's result could not be kept: there is no data folder (neither HOME nor XDG_DATA_HOME is set)");
}

}  // namespace moko::records
