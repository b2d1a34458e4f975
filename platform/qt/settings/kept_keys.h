// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/keys/answer_keys.h"

namespace moko {

class GameSettings;

// The player's keys as the settings keep them, one per direction by Qt's
// name for it. The settings file refuses, with a line each, what the Keys
// window refuses (a modifier, a media key, Escape, another direction's).
KeyMap keptKeys(const GameSettings& settings);
void keepKeys(GameSettings& settings, const KeyMap& map);

}  // namespace moko
