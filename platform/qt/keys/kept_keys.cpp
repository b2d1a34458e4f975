// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/keys/kept_keys.h"

#include "platform/qt/settings/game_settings.h"

namespace moko {

namespace {

// Carries the extra keys between a KeyMap and the settings, one named entry per direction. The
// names must stay in the order of Direction's values, which index them.
QString settingName(Direction direction)
{
    static const std::array<QString, 4> names{QStringLiteral("left"), QStringLiteral("up"), QStringLiteral("right"),
                                              QStringLiteral("down")};
    return names[static_cast<std::size_t>(direction)];
}

}  // namespace

KeyMap keptKeys()
{
    const GameSettings settings;
    KeyMap map;
    for (Direction direction : directions) map.giveKept(direction, keyNamed(settings.key(settingName(direction))));
    return map;
}

void keepKeys(const KeyMap& map)
{
    GameSettings settings;
    for (Direction direction : directions) {
        const std::optional<Key> key = map.extra(direction);
        // A direction without an extra key is written as an empty name rather than skipped, so
        // that the settings hear of a key taken away.
        settings.setKey(settingName(direction), key ? keyName(*key) : QString());
    }
}

}  // namespace moko
