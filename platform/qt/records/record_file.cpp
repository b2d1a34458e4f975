// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/records/record_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace moko::records {

namespace {

std::optional<std::filesystem::path> dataFolder()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/')
        return std::filesystem::path(data) / "moko-peririn";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::filesystem::path(home) / ".local/share/moko-peririn";
    return std::nullopt;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Each line without its '\n' to `take`; a line longer than `maxLine` is
// counted in `skipped` and never held whole. A last line with no '\n' is
// handed over with `cut` set.
Reading::State eachLine(const std::filesystem::path& file, std::size_t maxLine, std::size_t& skipped,
                        std::string& message, const std::function<void(std::string_view, bool cut)>& take)
{
    // Non-blocking, so that a FIFO put in the file's place cannot hold the game.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT)
            return Reading::State::Missing;
        message = std::strerror(errno);
        return Reading::State::Unreadable;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        message = "not a regular file";
        return Reading::State::Unreadable;
    }
    static constexpr std::size_t chunk = 1 << 18;
    std::string buffer(chunk, '\0');
    std::string carried;  // the start of a line that runs on into the next chunk
    bool overlong = false;
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer.data(), chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            message = std::strerror(errno);
            return Reading::State::Unreadable;
        }
        if (got == 0)
            break;
        const char* at = buffer.data();
        const char* const end = at + got;
        while (at < end) {
            const auto* newline = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
            if (!newline) {
                if (!overlong && carried.size() + static_cast<std::size_t>(end - at) <= maxLine)
                    carried.append(at, end);
                else {
                    overlong = true;
                    carried.clear();
                }
                break;
            }
            const std::string_view piece(at, static_cast<std::size_t>(newline - at));
            if (overlong || carried.size() + piece.size() > maxLine) {
                ++skipped;
            } else if (!carried.empty()) {
                carried.append(piece);
                take(carried, false);
            } else {
                take(piece, false);
            }
            overlong = false;
            carried.clear();
            at = newline + 1;
        }
    }
    if (overlong)
        ++skipped;
    else if (!carried.empty())
        take(carried, true);
    return Reading::State::Read;
}

// Whether the file ends in a line cut short (a full disk, a power cut): the
// next game then starts a line of its own instead of running on from it.
bool endsCut(const std::filesystem::path& file)
{
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0)
        return false;
    char last = '\n';
    return ::pread(fd.get(), &last, 1, info.st_size - 1) == 1 && last != '\n';
}

}  // namespace

std::optional<std::filesystem::path> recordsFile()
{
    const auto folder = dataFolder();
    if (!folder)
        return std::nullopt;
    return *folder / "records.txt";
}

Reading read(const std::filesystem::path& file)
{
    Reading reading;
    reading.state = eachLine(file, longestLine, reading.skipped, reading.message, [&](std::string_view text, bool cut) {
        if (text.empty() && !cut)
            return;
        const auto game = cut ? std::nullopt : parse(text);
        if (game) {
            ++reading.games;
            reading.best.add(*game);
        } else {
            ++reading.skipped;
        }
    });
    return reading;
}

Kept keep(const std::filesystem::path& file, const Record& game)
{
    std::error_code error;
    if (std::filesystem::create_directories(file.parent_path(), error))
        ::chmod(file.parent_path().c_str(), 0700);  // the player's own
    if (error)
        return {false, error.message()};
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    if (fd.get() < 0)
        return {false, std::strerror(errno)};
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return {false, "not a regular file"};
    // One write: on a file opened for appending the whole line lands at the
    // end at once, whoever else is appending.
    const std::string text = (endsCut(file) ? "\n" : "") + line(game);
    ssize_t written;
    do
        written = ::write(fd.get(), text.data(), text.size());
    while (written < 0 && errno == EINTR);
    if (written < 0)
        return {false, std::strerror(errno)};
    if (static_cast<std::size_t>(written) != text.size())
        return {false, "the disk is full"};
    return {true, {}};
}

}  // namespace moko::records
