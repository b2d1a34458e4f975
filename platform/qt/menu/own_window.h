// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace moko {

class Pause;

// Holds `pause` for OwnWindow while `window` (a window of the game's own,
// such as the records or the keys) is shown, from its showing to its hiding
// or end.
void pauseWhileOpen(QWidget& window, Pause& pause);

}  // namespace moko
