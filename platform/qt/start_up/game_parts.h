// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/keys/key_choice.h"
#include "platform/qt/menu/context_menu.h"
#include "platform/qt/menu/game_menu.h"
#include "platform/qt/menu/game_speed.h"
#include "platform/qt/records/records.h"
#include "platform/qt/sdl/game_sound.h"
#include "platform/qt/start_up/command_line.h"
#include "platform/qt/window_size/window_size.h"

#include <memory>

namespace moko {

class GameSettings;
class GameWindow;

// Every part of the game around its window, wired as the game plays: the
// menu and its entries in their order, the window's size, the speeds, the
// sound, the records and the keys. Made before the window is shown; the
// game and its benchmarks alike build the game through here.
class GameParts {
public:
    GameParts(GameWindow& window, GameSettings& settings, const StartOptions& options);

    GameParts(const GameParts&) = delete;
    GameParts& operator=(const GameParts&) = delete;

    // For what waits on the records' reading (a benchmark of many games).
    records::Records& records() { return *records_; }

private:
    ContextMenu menu_;
    WindowSize size_;
    GameMenu gameMenu_;
    // Made in the constructor's body, in the order their entries stand in the menu.
    std::unique_ptr<GameSpeed> speed_;
    std::unique_ptr<GameSound> sound_;
    std::unique_ptr<records::Records> records_;
    std::unique_ptr<KeyChoice> keys_;
};

}  // namespace moko
