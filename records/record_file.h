// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "records/best_games.h"
#include "records/record.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace moko::records {

// The records file: one line appended per finished game, never rewritten.
// The ten best are worked out each time it is read, so a damaged line costs
// that line only, and two games appending at once cannot undo each other.

// ~/.local/share/moko-peririn/records.txt (under $XDG_DATA_HOME when set), or
// nothing when there is no data folder.
std::optional<std::filesystem::path> recordsFile();

// A line longer than this is no game: passed over without being held.
inline constexpr std::size_t longestLine = 256;

struct Reading {
    enum class State { Read, Missing, Unreadable };
    State state = State::Missing;
    BestGames best;
    std::size_t games = 0;    // lines that are games
    std::size_t skipped = 0;  // lines that are not, left as they are
    std::string message;      // why the file could not be read
};

// Streams the file once; what it cannot read it skips and counts.
Reading read(const std::filesystem::path& file);

struct Kept {
    bool ok = false;
    std::string message;  // why not
};

// Appends the game's line with one write, creating the folder and the file
// as needed; never follows a symbolic link, never writes into anything but a
// regular file.
Kept keep(const std::filesystem::path& file, const Record& game);

}  // namespace moko::records
