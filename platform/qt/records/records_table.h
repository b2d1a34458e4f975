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

// The kinds the table shows, fastest first: 100 % always, the others once
// a game was played at them.
std::vector<Kind> shownKinds(const BestGames& best);
QString kindName(Kind kind);                     // "速さ 100 %", "速さ 100 % 矢 30 %"
QStringList headings();                          // place, score, time, reaction, date
QStringList row(int place, const Record& game);  // a win marked, the date in the player's locale
QString wonMark();                               // beside a won game's score
QString noGames();
QString reading();  // while the file is being read

// --records for a person: per kind a heading, then its columns lined up in
// spaces, East Asian wide characters counted twice.
QString printed(const BestGames& best);
// --records into a pipe or a file: one header line of column names, then one
// line per record, tab-separated, the same in every language: speed, arrow,
// place, score, won (1 or 0), seconds, date (ISO 8601, UTC), right, wrong,
// early, late, median_ms, fastest_ms (the last six empty for a game kept
// before they were measured).
QString printedForPrograms(const BestGames& best);
// --records: the table on standard output (for a person when it is a
// terminal), and on standard error what is wrong with the file. Returns the
// exit status, 0.
int printRecords();

// How many columns a text takes in a terminal.
int terminalWidth(const QString& text);

// What the window says after the end box of a game: the place it took, when
// it took one, and the median of its right answers' times, when it had any.
QString placeTaken(int place);
QString reactionTaken(int median);

// The one line about the file, said once per run: only its newest part read,
// lines passed over, or a file that could not be read at all. Empty when
// there is nothing to say.
QString aboutTheFile(const std::filesystem::path& file, const Reading& reading);
QString notKept(const std::filesystem::path& file, const std::string& why);
QString noDataFolder();

}  // namespace moko::records
