// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include <Qt>

#include <cstdint>

namespace moko {

// The game judges keys by their 16-bit virtual key codes: Left 37, Up 38,
// Right 39, Down 40, letters 65-90, digits 48-57 and so on. Qt's own key
// values for punctuation are their characters, and '%', '&', '\'' and '('
// would read as arrows, so each key is translated by name, and a shifted
// symbol becomes the key it is typed with (on a US keyboard). Keys without a
// code become 0, which the game counts as a wrong key.
std::int16_t virtualKeyCode(int key, Qt::KeyboardModifiers modifiers);

// Shift 1, Ctrl 2, Alt 4, as the key handler expects them.
std::int16_t shiftState(Qt::KeyboardModifiers modifiers);

}  // namespace moko
