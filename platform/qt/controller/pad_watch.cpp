// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/controller/pad_watch.h"

#include <QDir>
#include <QFile>

#include <climits>

namespace moko {

namespace {

// The first button of a gamepad (BTN_SOUTH) and of a joystick (BTN_TRIGGER).
constexpr int gamepadButton = 0x130;
constexpr int joystickButton = 0x120;

}  // namespace

PadWatch::PadWatch(InputFolders folders, QObject* parent) : QObject(parent), folders_(std::move(folders))
{
    if (QDir(folders_.nodes).exists()) watcher_.addPath(folders_.nodes);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &PadWatch::changed);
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

// Names are matched by hand: a name filter would compile a regular
// expression, which costs the game more memory at the title than the rest.
bool PadWatch::present() const
{
    const auto named = [](const QDir& folder, QLatin1StringView start) {
        QStringList found = folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        found.removeIf([start](const QString& name) { return !name.startsWith(start); });
        return found;
    };
    if (!named(QDir(folders_.nodes), QLatin1StringView("js")).isEmpty()) return true;
    const QDir devices(folders_.devices);
    for (const QString& event : named(devices, QLatin1StringView("event"))) {
        QFile keys(devices.filePath(event + QStringLiteral("/device/capabilities/key")));
        if (keys.open(QIODevice::ReadOnly) && hasPadButtons(keys.readAll())) return true;
    }
    return false;
}

}  // namespace moko
