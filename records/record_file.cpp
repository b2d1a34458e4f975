// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "records/record_file.h"

#include "files/files.h"

#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace moko::records {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Whether the file ends in a line cut short (a full disk, a power cut): the
// next game then starts a line of its own instead of running on from it.
bool endsCut(const std::filesystem::path& file)
{
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0) return false;
    char last = '\n';
    return ::pread(fd.get(), &last, 1, info.st_size - 1) == 1 && last != '\n';
}

}  // namespace

std::optional<std::filesystem::path> recordsFile()
{
    const auto folder = files::dataFolder();
    if (!folder) return std::nullopt;
    return *folder / "records.txt";
}

Reading read(const std::filesystem::path& file, std::uint64_t limit, std::stop_token stop)
{
    Reading reading;
    bool first = true;
    const auto each = [&](std::string_view text, bool cut) {
        // A file that passed through another system: a byte-order mark before
        // its first line, CR LF at the end of each.
        if (first && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        first = false;
        if (text.ends_with('\r')) text.remove_suffix(1);
        if (text.empty() && !cut) return;
        const auto game = cut ? std::nullopt : parse(text);
        if (!game) {
            ++reading.skipped;
            return;
        }
        ++reading.games;
        if (!ranks(*game)) ++reading.unranked;
        reading.best.add(*game);
        if (game->reactions && game->reactions->timed())
            reading.reactions.push_back({game->date, game->reactions->median, game->reactions->fastest});
    };
    const files::Lines lines = files::forEachLine(file, longestLine, each, {limit, std::move(stop)});
    reading.skipped += lines.skipped;
    reading.shortened = lines.shortened;
    switch (lines.status) {
    case files::Status::Ok: reading.state = lines.stopped ? Reading::State::Stopped : Reading::State::Read; break;
    case files::Status::Missing: reading.state = Reading::State::Missing; break;
    default:
        reading.state = Reading::State::Unreadable;
        reading.message = lines.message.empty() ? "not a regular file" : lines.message;
    }
    return reading;
}

Kept keep(const std::filesystem::path& file, const Record& game)
{
    const files::Written written = files::appendLine(file, (endsCut(file) ? "\n" : "") + line(game));
    return {written.ok, written.message};
}

}  // namespace moko::records
