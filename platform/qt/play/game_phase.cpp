// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/play/game_phase.h"

namespace moko {

void GamePhase::heard(const GameEvent& event)
{
    if (follow(event)) emit changed(phase());
}

}  // namespace moko
