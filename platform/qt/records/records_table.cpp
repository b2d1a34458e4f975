// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/records/records_table.h"

#include "files/files.h"
#include "platform/qt/translations/player_line.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <cstdio>

namespace moko::records {

namespace {


// The folder comes from the environment: quoted, and cut short when long.
QString pathText(const std::filesystem::path& file)
{
    return QString::fromStdString(files::quoted(file.parent_path().string()));
}

}  // namespace

std::vector<int> shownSpeeds(const BestGames& best)
{
    std::vector<int> speeds = best.played();
    if (speeds.empty() || speeds.front() != fastestSpeed)
        speeds.insert(speeds.begin(), fastestSpeed);
    return speeds;
}

QString speedName(int speed) { return QCoreApplication::translate("Records", "速さ %1 %").arg(speed); }

QStringList headings() { return {QCoreApplication::translate("Records", "順位"), QCoreApplication::translate("Records", "スコア"), QCoreApplication::translate("Records", "時間"), QCoreApplication::translate("Records", "日付")}; }

QStringList row(int place, const Record& game)
{
    const QDateTime ended = QDateTime::fromSecsSinceEpoch(game.date).toLocalTime();
    return {QString::number(place), QString::number(game.score),
            QCoreApplication::translate("Records", "%1 秒").arg(QString::fromStdString(seconds(game.ticks))),
            QLocale().toString(ended, QLocale::ShortFormat)};
}

QString noGames() { return QCoreApplication::translate("Records", "まだ記録がありません。"); }

QString printed(const BestGames& best)
{
    if (best.empty())
        return noGames() + u'\n';
    QString text;
    for (const int speed : best.played()) {
        const auto games = best.of(speed);
        if (!text.isEmpty())
            text += u'\n';
        text += speedName(speed) + u'\n' + headings().join(u'\t') + u'\n';
        for (std::size_t i = 0; i < games.size(); ++i)
            text += row(static_cast<int>(i) + 1, games[i]).join(u'\t') + u'\n';
    }
    return text;
}

int printRecords()
{
    Reading reading;
    if (const auto file = recordsFile()) {
        reading = read(*file);
        if (const QString about = aboutTheFile(*file, reading); !about.isEmpty())
            sayToPlayer(about);
    }
    std::fputs(printed(reading.best).toLocal8Bit().constData(), stdout);
    return 0;
}

QString placeTaken(int place)
{
    return place == 1 ? QCoreApplication::translate("Records", "新記録！") : QCoreApplication::translate("Records", "%1位！").arg(place);
}

QString aboutTheFile(const std::filesystem::path& file, const Reading& reading)
{
    if (reading.state == Reading::State::Unreadable)
        return QCoreApplication::translate("Records", "records.txt in %1 cannot be read (%2); it is left as it is")
            .arg(pathText(file), QString::fromStdString(reading.message));
    if (reading.skipped > 0)
        return QCoreApplication::translate("Records", "lines of records.txt in %1 that are no game were passed over (%2 of them); the file is left as it is")
            .arg(pathText(file))
            .arg(reading.skipped);
    return {};
}

QString notKept(const std::filesystem::path& file, const std::string& why)
{
    return QCoreApplication::translate("Records", "this game's result could not be kept in records.txt in %1 (%2)").arg(pathText(file), QString::fromStdString(why));
}

QString noDataFolder()
{
    return QCoreApplication::translate("Records", "this game's result could not be kept: there is no data folder (neither HOME nor XDG_DATA_HOME is set)");
}

}  // namespace moko::records
