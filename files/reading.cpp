// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "files/files.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace moko::files {

namespace {

struct Opened {
    Status status;
    int descriptor = -1;
    off_t size = 0;
    std::string message;
};

// The file is looked at before it is opened, so that a FIFO or a device is
// never opened at all (opening some devices does something); it is opened
// without blocking and looked at again in case it was swapped meanwhile.
Opened openRegular(const std::filesystem::path& path)
{
    struct stat seen {};
    if (stat(path.c_str(), &seen) != 0) {
        const int error = errno;
        return {error == ENOENT ? Status::Missing : Status::Failed, -1, 0, std::strerror(error)};
    }
    if (!S_ISREG(seen.st_mode)) return {Status::NotRegular, -1, 0, "not a regular file"};
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        return {error == ENOENT ? Status::Missing : Status::Failed, -1, 0, std::strerror(error)};
    }
    struct stat opened {};
    if (fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        close(descriptor);
        return {Status::NotRegular, -1, 0, "not a regular file"};
    }
    return {Status::Ok, descriptor, opened.st_size, {}};
}

// Some bytes, retried when a signal breaks in; 0 at the end, -1 on a failure.
ssize_t readSome(int descriptor, char* into, std::size_t most)
{
    for (;;) {
        const ssize_t got = read(descriptor, into, most);
        if (got >= 0 || errno != EINTR) return got;
    }
}

}  // namespace

Read readWhole(const std::filesystem::path& path, std::size_t limit)
{
    Opened file = openRegular(path);
    if (file.status != Status::Ok) return {file.status, {}, file.message};
    if (static_cast<std::size_t>(file.size) > limit) {
        close(file.descriptor);
        return {Status::TooLarge, {}, {}};
    }
    // One byte past the limit tells a file that grew since it was looked at.
    std::string bytes(limit + 1, '\0');
    std::size_t have = 0;
    while (have < bytes.size()) {
        const ssize_t got = readSome(file.descriptor, bytes.data() + have, bytes.size() - have);
        if (got < 0) {
            const int error = errno;
            close(file.descriptor);
            return {Status::Failed, {}, std::strerror(error)};
        }
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
    }
    close(file.descriptor);
    if (have > limit) return {Status::TooLarge, {}, {}};
    bytes.resize(have);
    return {Status::Ok, std::move(bytes), {}};
}

Lines forEachLine(const std::filesystem::path& path, std::size_t maxLine,
                  const std::function<void(std::string_view line, bool cut)>& each, const LineBounds& bounds)
{
    Opened file = openRegular(path);
    if (file.status != Status::Ok) return {file.status, 0, file.message};
    Lines result{Status::Ok, 0, {}};
    std::string line;
    bool tooLong = false;    // the line in hand is past maxLine: its rest is dropped
    bool partFirst = false;  // the first line read is the end of one begun before the part read: not a line
    if (bounds.newest > 0 && static_cast<std::uint64_t>(file.size) > bounds.newest) {
        const off_t from = file.size - static_cast<off_t>(bounds.newest);
        // From the byte before, so that a line that begins right at `from` is read whole.
        if (lseek(file.descriptor, from - 1, SEEK_SET) < 0) {
            const int error = errno;
            close(file.descriptor);
            return {Status::Failed, 0, std::strerror(error)};
        }
        result.shortened = true;
        partFirst = true;
    }
    char chunk[1 << 16];
    for (;;) {
        if (bounds.stop.stop_requested()) {
            result.stopped = true;
            break;
        }
        const ssize_t got = readSome(file.descriptor, chunk, sizeof chunk);
        if (got < 0) {
            result.status = Status::Failed;
            result.message = std::strerror(errno);
            break;
        }
        if (got == 0) break;
        std::string_view rest(chunk, static_cast<std::size_t>(got));
        if (partFirst) {
            const std::size_t end = rest.find('\n');
            if (end == std::string_view::npos) continue;
            rest.remove_prefix(end + 1);
            partFirst = false;
        }
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            const std::string_view piece = rest.substr(0, end);
            if (!tooLong && line.size() + piece.size() <= maxLine) {
                line.append(piece);
            } else {
                tooLong = true;
                line.clear();
            }
            if (end == std::string_view::npos) break;
            if (tooLong) {
                ++result.skipped;
            } else {
                each(line, false);
            }
            line.clear();
            tooLong = false;
            rest.remove_prefix(end + 1);
        }
    }
    close(file.descriptor);
    if (result.status == Status::Ok && !result.stopped && !partFirst) {
        if (tooLong) {
            ++result.skipped;
        } else if (!line.empty()) {
            each(line, true);
        }
    }
    return result;
}

}  // namespace moko::files
