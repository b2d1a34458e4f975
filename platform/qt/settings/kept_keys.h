// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/keys/answer_keys.h"

namespace moko {

// The player's keys as the settings keep them, one per direction by Qt's
// name for it. A kept key that would be refused now (a modifier, a media
// key, another direction's) counts as none.
KeyMap keptKeys();
void keepKeys(const KeyMap& map);

}  // namespace moko
