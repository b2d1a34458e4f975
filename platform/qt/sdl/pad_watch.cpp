// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/sdl/pad_watch.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QList>

#include <array>
#include <climits>
#include <cstring>
#include <string>

namespace moko {

namespace {

// The first button of a gamepad (BTN_SOUTH) and of a joystick (BTN_TRIGGER).
constexpr int gamepadButton = 0x130;
constexpr int joystickButton = 0x120;

// Whether any entry of `folder` is named `start` followed by more; calls
// `each` with the whole name of every such entry until it says true.
template <typename Each>
bool anyNamed(const std::string& folder, const char* start, Each each)
{
    DIR* listing = opendir(folder.c_str());
    if (!listing) return false;
    const std::size_t length = std::strlen(start);
    bool found = false;
    while (const dirent* entry = readdir(listing)) {
        if (std::strncmp(entry->d_name, start, length) == 0 && entry->d_name[length] != '\0' && each(entry->d_name)) {
            found = true;
            break;
        }
    }
    closedir(listing);
    return found;
}

// A sysfs attribute: one short line, read at once.
QByteArray smallFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {};
    std::array<char, 1024> buffer;
    const ssize_t got = read(fd, buffer.data(), buffer.size());
    close(fd);
    return got > 0 ? QByteArray(buffer.data(), got) : QByteArray();
}

}  // namespace

// Plain inotify and directory reads: Qt's file watcher and folder listing
// would bring pages of Qt Core into memory at the title for a folder that
// seldom changes.
PadWatch::PadWatch(InputFolders folders, QObject* parent)
    : QObject(parent), devices_(folders.devices.toStdString()), nodes_(folders.nodes.toStdString())
{
    inotify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify_ < 0) return;
    constexpr uint32_t comingAndGoing = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB;
    if (inotify_add_watch(inotify_, nodes_.c_str(), comingAndGoing) < 0) {
        close(inotify_);
        inotify_ = -1;
        return;
    }
    notifier_.emplace(inotify_, QSocketNotifier::Read);
    connect(&*notifier_, &QSocketNotifier::activated, this, [this] {
        alignas(inotify_event) std::array<char, 4096> events;
        while (read(inotify_, events.data(), events.size()) > 0) {}
        emit changed();
    });
}

PadWatch::~PadWatch()
{
    notifier_.reset();
    if (inotify_ >= 0) close(inotify_);
}

bool PadWatch::hasPadButtons(QByteArrayView keyCapabilities)
{
    // The kernel writes one word per long, the highest word first.
    constexpr int wordBits = sizeof(long) * CHAR_BIT;
    const QList<QByteArray> words = keyCapabilities.toByteArray().simplified().split(' ');
    const auto bit = [&](int code) {
        const qsizetype fromEnd = code / wordBits;
        if (fromEnd >= words.size()) return false;
        bool ok = false;
        const qulonglong word = words[words.size() - 1 - fromEnd].toULongLong(&ok, 16);
        return ok && (word >> (code % wordBits)) & 1;
    };
    return bit(gamepadButton) || bit(joystickButton);
}

bool PadWatch::present() const
{
    if (anyNamed(nodes_, "js", [](const char*) { return true; })) return true;
    return anyNamed(devices_, "event", [this](const char* event) {
        return hasPadButtons(smallFile(devices_ + '/' + event + "/device/capabilities/key"));
    });
}

}  // namespace moko
