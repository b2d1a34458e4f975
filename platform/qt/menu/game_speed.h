// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "settings/setting_table.h"

#include <QString>

#include <array>
#include <optional>

class QMenu;
class QWidget;

namespace moko {

class ContextMenu;
class GameClock;
class GameSettings;

// How fast the game's clock goes, for players who need more time to answer
// an arrow: from 100 % (the game as it was made, a tick every 50 ms) down to
// 20 % (a tick every 250 ms). The rules and their counts of ticks stay the
// same; the time label counts the game's seconds.
//
// The speed comes from --speed for one run, or else from the player's last
// choice in the window's context menu, which is kept for the next start. A
// speed other than 100 % shows in the window's title.
class GameSpeed {
public:
    static constexpr int slowest = rule(Setting::Speed).least;
    static constexpr int fastest = rule(Setting::Speed).most;
    static constexpr int step = rule(Setting::Speed).step;
    // The menu's choices, fastest first; the command line takes any whole number between.
    static constexpr std::array<int, (fastest - slowest) / step + 1> offered = [] {
        std::array<int, (fastest - slowest) / step + 1> speeds{};
        for (std::size_t i = 0; i < speeds.size(); ++i) speeds[i] = fastest - static_cast<int>(i) * step;
        return speeds;
    }();

    // A speed as written on the command line: a whole number of percent, in range.
    static std::optional<int> parse(const QString& text);

    // `thisRun` (from --speed) wins over the kept choice and is not kept.
    GameSpeed(QWidget& window, GameClock& clock, ContextMenu& menu, GameSettings& settings, std::optional<int> thisRun);

    int percent() const;
    // The player's choice from the menu: applied at once and kept.
    void choose(int percent);

private:
    void apply(int percent);
    void fill(QMenu& menu);

    QWidget& window_;
    GameClock& clock_;
    GameSettings& settings_;
    QString title_;  // the window's own title
};

}  // namespace moko
