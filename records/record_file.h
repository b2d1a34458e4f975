// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "records/best_games.h"
#include "records/record.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace moko::records {

// The records file: one line appended per finished game, never rewritten.
// The ten best are worked out each time it is read, so a damaged line costs
// that line only, and two games appending at once cannot undo each other.

// ~/.local/share/moko-peririn/records.txt (under $XDG_DATA_HOME when set), or
// nothing when there is no data folder.
std::optional<std::filesystem::path> recordsFile();

// A line longer than this is no game: passed over without being held.
inline constexpr std::size_t longestLine = 256;
// A file longer than this (some 300,000 games) is read from this far before
// its end: its newest games, and a line to say so.
inline constexpr std::uint64_t readLimit = std::uint64_t{32} << 20;

// One game's reactions, for the chart of how they go over the games.
struct ReactionPoint {
    std::int64_t date = 0;
    int median = 0;
    int fastest = 0;
};

struct Reading {
    enum class State { Read, Missing, Unreadable, Stopped };
    State state = State::Missing;
    BestGames best;
    std::size_t games = 0;                 // lines that are games
    std::size_t unranked = 0;              // games in which the pig never climbed: kept, never ranked
    std::size_t skipped = 0;               // lines that are not games, left as they are
    bool shortened = false;                // only the newest readLimit bytes were read
    std::vector<ReactionPoint> reactions;  // of every timed game read, in the file's order
    std::string message;                   // why the file could not be read
};

// Streams the file once (its newest `limit` bytes when longer); what it
// cannot read it skips and counts. Lines may end in CR LF, and the file may
// begin with a UTF-8 byte-order mark. `stop` ends it early, as Stopped.
Reading read(const std::filesystem::path& file, std::uint64_t limit = readLimit, std::stop_token stop = {});

struct Kept {
    bool ok = false;
    std::string message;  // why not
};

// Appends the game's line with one write, creating the folder and the file
// as needed; never follows a symbolic link, never writes into anything but a
// regular file.
Kept keep(const std::filesystem::path& file, const Record& game);

}  // namespace moko::records
