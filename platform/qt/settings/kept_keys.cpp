// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/settings/kept_keys.h"

#include "platform/qt/settings/game_settings.h"

namespace moko {

// The file holds only keys the map takes (keyRule()).
KeyMap keptKeys(const GameSettings& settings)
{
    KeyMap map;
    for (Direction direction : directions) {
        if (const std::optional<QKeyCombination> kept = settings.key(direction)) {
            map.give(direction, kept->key(), kept->keyboardModifiers());
        }
    }
    return map;
}

void keepKeys(GameSettings& settings, const KeyMap& map)
{
    for (Direction direction : directions) {
        const std::optional<Key> key = map.extra(direction);
        const Qt::KeyboardModifiers pad = key && key->keypad ? Qt::KeypadModifier : Qt::NoModifier;
        settings.setKey(direction,
                        key ? std::optional(QKeyCombination(pad, static_cast<Qt::Key>(key->key))) : std::nullopt);
    }
}

}  // namespace moko
