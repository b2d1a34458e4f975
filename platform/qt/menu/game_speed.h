// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/settings/setting_table.h"

#include <QString>

#include <array>
#include <optional>

class QMenu;
class QWidget;

namespace moko {

class ContextMenu;
class GameClock;

// How fast the game's clock goes, for players who need more time to answer
// an arrow: from 100 % (the game as it was made, a tick every 50 ms) down to
// 20 % (a tick every 250 ms). The rules and their counts of ticks stay the
// same; the time label counts the game's seconds.
//
// The arrow's speed slows the clock further only while an arrow is up (see
// GameClock), from 100 % down to 10 %, where the last climb's arrow (two
// ticks) is up a whole second: the waiting and the slides keep their pace.
//
// Each comes from the command line for one run (--speed, --arrow-speed), or
// else from the player's last choice in the window's menu, which is kept for
// the next start. Either, when other than 100 %, shows in the window's title.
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

    static constexpr int arrowSlowest = rule(Setting::ArrowSpeed).least;
    static constexpr int arrowStep = rule(Setting::ArrowSpeed).step;
    static constexpr std::array<int, (fastest - arrowSlowest) / arrowStep + 1> arrowOffered = [] {
        std::array<int, (fastest - arrowSlowest) / arrowStep + 1> speeds{};
        for (std::size_t i = 0; i < speeds.size(); ++i) speeds[i] = fastest - static_cast<int>(i) * arrowStep;
        return speeds;
    }();

    // A speed as written on the command line: a whole number of percent, in range.
    static std::optional<int> parse(const QString& text);
    static std::optional<int> parseArrow(const QString& text);

    // What comes for this run (from --speed, --arrow-speed) wins over the
    // kept choice and is not kept.
    GameSpeed(QWidget& window, GameClock& clock, ContextMenu& menu, std::optional<int> thisRun,
              std::optional<int> arrowThisRun = std::nullopt);

    int percent() const;
    // The arrow's speed, in percent of the speed (100: as the game was made).
    int arrowPercent() const;
    // The player's choice from the menu: applied at once and kept.
    void choose(int percent);
    void chooseArrow(int percent);

    // The two submenus, Speed and Arrow speed, for any menu.
    void fill(QMenu& menu);

private:
    void apply(int percent, int arrowPercent);

    QWidget& window_;
    GameClock& clock_;
    QString title_;  // the window's own title
};

}  // namespace moko
