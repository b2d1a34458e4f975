// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/settings/kept_keys.h"

#include "platform/qt/settings/game_settings.h"

namespace moko {

namespace {

// The settings name the directions in the same order.

}  // namespace

// Carries the player's keys between the settings and a KeyMap, at most one per direction.
// keptKeys() hands the map what is stored, none included, and keepKeys() writes every direction
// back, so one without an extra key clears its stored entry.
KeyMap keptKeys()
{
    const GameSettings settings;
    KeyMap map;
    for (Direction direction : directions) {
        const std::optional<QKeyCombination> kept = settings.key(direction);
        map.giveKept(direction, kept ? std::optional(keyOf(kept->key(), kept->keyboardModifiers())) : std::nullopt);
    }
    return map;
}

void keepKeys(const KeyMap& map)
{
    GameSettings settings;
    for (Direction direction : directions) {
        const std::optional<Key> key = map.extra(direction);
        // Of the modifiers only the keypad's is kept: it tells the keypad's 4 from the 4 of the
        // main row, which share a key code.
        const Qt::KeyboardModifiers pad = key && key->keypad ? Qt::KeypadModifier : Qt::NoModifier;
        settings.setKey(direction,
                        key ? std::optional(QKeyCombination(pad, static_cast<Qt::Key>(key->key))) : std::nullopt);
    }
}

}  // namespace moko
