// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "records/record_file.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace moko::records {

// The records in words, in the player's language: for the Records window and
// for --records alike.

// The speeds the table shows, fastest first: 100 % always, the others once
// a game was played at them.
std::vector<int> shownSpeeds(const BestGames& best);
QString speedName(int speed);
QStringList headings();                         // rank, score, time, date
QStringList row(int place, const Record& game);  // the date in the player's locale
QString noGames();
// The whole table as --records prints it: per speed a heading, then one line
// per game, its columns apart by tabs for scripts.
QString printed(const BestGames& best);
// --records: the table on standard output, and on standard error what is
// wrong with the file. Returns the exit status, 0.
int printRecords();

// What the window says after the end box of a game that took a place.
QString placeTaken(int place);

// The one line about the file, said once per run: lines passed over, or a
// file that could not be read at all. Empty when there is nothing to say.
QString aboutTheFile(const std::filesystem::path& file, const Reading& reading);
QString notKept(const std::filesystem::path& file, const std::string& why);
QString noDataFolder();

}  // namespace moko::records
