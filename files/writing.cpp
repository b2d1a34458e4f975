// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "files/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace moko::files {

namespace {

std::string systemWord(int error) { return std::strerror(error); }

// Root run with a player's HOME (sudo -E) must not lock the player out: what
// it makes in another user's folder is given to that folder's owner and group.
void giveToFolderOwner(int descriptor, const std::filesystem::path& folder)
{
    struct stat owner {};
    if (stat(folder.c_str(), &owner) != 0 || owner.st_uid == geteuid()) return;
    // Only root may give a file away; anyone else keeps it, as before.
    [[maybe_unused]] const int given = fchown(descriptor, owner.st_uid, owner.st_gid);
}

// The folder and any missing above it, readable by the player alone.
bool makeFolder(const std::filesystem::path& folder, std::string& message)
{
    std::filesystem::path sofar;
    for (const auto& part : folder) {
        const std::filesystem::path above = sofar.empty() ? std::filesystem::path(".") : sofar;
        sofar /= part;
        if (mkdir(sofar.c_str(), 0700) == 0) {
            const int made = open(sofar.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (made >= 0) {
                giveToFolderOwner(made, above);
                close(made);
            }
        } else if (errno != EEXIST) {
            message = systemWord(errno);
            return false;
        }
    }
    struct stat seen {};
    if (stat(folder.c_str(), &seen) != 0 || !S_ISDIR(seen.st_mode)) {
        message = "not a folder";
        return false;
    }
    return true;
}

// Whether the path is free for a regular file: missing, or one already.
bool regularOrMissing(const std::filesystem::path& path, struct stat& seen, std::string& message)
{
    if (lstat(path.c_str(), &seen) != 0) {
        if (errno == ENOENT) return true;
        message = systemWord(errno);
        return false;
    }
    if (S_ISLNK(seen.st_mode)) {
        message = "a symbolic link";
        return false;
    }
    if (!S_ISREG(seen.st_mode)) {
        message = "not a regular file";
        return false;
    }
    return true;
}

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = write(descriptor, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

}  // namespace

Written replace(const std::filesystem::path& path, std::string_view bytes)
{
    const std::filesystem::path folder = path.parent_path();
    std::string message;
    if (!makeFolder(folder, message)) return {false, message};
    struct stat old {};
    const bool existed = lstat(path.c_str(), &old) == 0;
    if (!regularOrMissing(path, old, message)) return {false, message};

    std::string name = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int descriptor = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) return {false, systemWord(errno)};
    // The file keeps the permissions and the owner the player gave it.
    if (existed) {
        if (old.st_uid != geteuid() || old.st_gid != getegid()) {
            [[maybe_unused]] const int kept = fchown(descriptor, old.st_uid, old.st_gid);
        }
        fchmod(descriptor, old.st_mode & 07777);
    } else {
        giveToFolderOwner(descriptor, folder);
    }
    bool done = writeAll(descriptor, bytes) && fsync(descriptor) == 0;
    int error = errno;
    if (close(descriptor) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done && rename(name.c_str(), path.c_str()) != 0) {
        done = false;
        error = errno;
    }
    if (!done) {
        unlink(name.c_str());
        return {false, systemWord(error)};
    }
    return {true, {}};
}

Written appendLine(const std::filesystem::path& path, std::string_view lineWithNewline)
{
    std::string message;
    if (!makeFolder(path.parent_path(), message)) return {false, message};
    struct stat seen {};
    if (!regularOrMissing(path, seen, message)) return {false, message};
    constexpr int flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // Made here, or there already (another game may make it meanwhile).
    int descriptor = open(path.c_str(), flags | O_CREAT | O_EXCL, 0600);
    if (descriptor >= 0)
        giveToFolderOwner(descriptor, path.parent_path());
    else if (errno == EEXIST)
        descriptor = open(path.c_str(), flags | O_CREAT, 0600);
    if (descriptor < 0) return {false, systemWord(errno)};
    if (fstat(descriptor, &seen) != 0 || !S_ISREG(seen.st_mode)) {
        close(descriptor);
        return {false, "not a regular file"};
    }
    ssize_t put = 0;
    do {
        put = write(descriptor, lineWithNewline.data(), lineWithNewline.size());
    } while (put < 0 && errno == EINTR);
    const int error = errno;
    close(descriptor);
    if (put < 0) return {false, systemWord(error)};
    if (static_cast<std::size_t>(put) != lineWithNewline.size()) return {false, "the disk is full"};
    return {true, {}};
}

std::optional<std::filesystem::path> setAside(const std::filesystem::path& path)
{
    for (int number = 0; number < 1000; ++number) {
        std::filesystem::path aside = path;
        aside += number == 0 ? std::string(".damaged") : ".damaged." + std::to_string(number);
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return std::nullopt;
        // A file system without renameat2's promise: a link refuses to
        // replace too, and the old name is dropped once the new one stands.
        if (link(path.c_str(), aside.c_str()) == 0) {
            unlink(path.c_str());
            return aside;
        }
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds wait)
{
    std::string message;
    // Where there is no folder to lock, or no lock on its file system (some
    // network ones), the change goes ahead: the rename still keeps the file whole.
    held_ = true;
    if (!makeFolder(folder, message)) return;
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) return;
    const auto until = std::chrono::steady_clock::now() + wait;
    while (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) return;
        if (std::chrono::steady_clock::now() >= until) {
            held_ = false;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

FolderLock::~FolderLock()
{
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace moko::files
