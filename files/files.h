// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

// The game's files on the player's disk: where they live, and the one way the
// game reads and writes them. Nothing here blocks on a FIFO or a device, reads
// without bound, writes through a symbolic link or rewrites a file in place.
// Plain C++ and POSIX; every call is safe to make before any window exists.
namespace moko::files {

// The game's own folders: $XDG_CONFIG_HOME or $XDG_DATA_HOME when it is an
// absolute path, else ~/.config or ~/.local/share when HOME is absolute; then
// "moko-peririn". None when neither is usable: a relative path is ignored, as
// the XDG rules ask, and an unset HOME never means the root folder.
std::optional<std::filesystem::path> configFolder();
std::optional<std::filesystem::path> dataFolder();

enum class Status { Ok, Missing, NotRegular, TooLarge, Failed };

struct Read {
    Status status;
    std::string bytes;
    std::string message;  // the system's word for a failure
};
// A regular file whole, at most `limit` bytes of it: a FIFO, a device or a
// folder is never opened (NotRegular), a longer file is TooLarge.
Read readWhole(const std::filesystem::path& path, std::size_t limit);

struct Lines {
    Status status;
    std::size_t skipped = 0;  // lines longer than maxLine
    std::string message;
    bool shortened = false;  // only the file's newest lines were read, as asked
    bool stopped = false;    // the reading was stopped before the end
};
// How much of a file forEachLine reads: a file longer than `newest` bytes
// (0: no bound) is read from that far before its end, from the first whole
// line on; and `stop` ends a reading between two chunks of the file.
struct LineBounds {
    std::uint64_t newest = 0;
    std::stop_token stop;
};
// Streams the lines of a regular file of any length, each without its '\n';
// a last line the file ends without a '\n' (cut short by a crash) comes with
// cut=true. A line longer than maxLine is skipped and counted.
Lines forEachLine(const std::filesystem::path& path, std::size_t maxLine,
                  const std::function<void(std::string_view line, bool cut)>& line, const LineBounds& bounds = {});

struct Written {
    bool ok;
    std::string message;
};
// The file's new contents, whole or not at all: written to a temporary file in
// the same folder, flushed to the disk, then renamed over the path itself.
// Where the path is a symbolic link or not a regular file nothing is written:
// a link to /dev/null is the player's way to keep nothing. Creates the folder
// (0700) when missing.
Written replace(const std::filesystem::path& path, std::string_view bytes);

// Adds one whole line (ending in '\n') with one write() on a file opened to
// append, created 0600 when missing; never through a link, never to anything
// but a regular file. Lines of several games at once never interleave.
Written appendLine(const std::filesystem::path& path, std::string_view lineWithNewline);

// Moves a file the game cannot read out of the way, never over another file:
// NAME.damaged, or NAME.damaged.1, .2, ... when that is taken. Gives the new
// path, or none when it could not be moved.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& path);

// The folder's lock for a read, change and write, so that two games at once
// do not lose each other's change. It is an flock on the folder itself: the
// system drops it when a game ends however it ends, so no lock is ever stale,
// and it is waited for at most `wait`. held() is false only when another
// holder kept it all that time; where the file system has no locks, or the
// folder cannot be made, the change may go ahead (and replace() says why it
// cannot write, if it cannot).
class FolderLock {
public:
    FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds wait);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return held_; }

private:
    int descriptor_ = -1;
    bool held_ = false;
};

// Text from outside (a file, a variable, the command line) as it may stand in
// a line to the player: quoted, its first 40 characters, anything that is not
// printable escaped (\n, \x1b, ...), and "..." after the quote when it was
// longer. One line stays one line.
std::string quoted(std::string_view outside);

// The one way the game writes a line to standard error: one write() of the
// line and its '\n'. A standard error that is closed or nobody reads just
// loses the line.
void sayOnStandardError(std::string_view line);

}  // namespace moko::files
