// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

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
// 20 % (a tick every 250 ms), where the last climb's arrow stays up 500 ms. The rules and their counts of ticks stay the
// same; the time label counts the game's seconds.
//
// The speed comes from --speed for one run, or else from the player's last
// choice in the window's context menu, which is kept for the next start. A
// speed other than 100 % shows in the window's title.
class GameSpeed {
public:
    static constexpr int slowest = 20;
    static constexpr int fastest = 100;
    static constexpr std::array<int, 9> offered{100, 90, 80, 70, 60, 50, 40, 30, 20};

    // A speed as written on the command line: a whole number of percent, in range.
    static std::optional<int> parse(const QString& text);

    // `thisRun` (from --speed) wins over the kept choice and is not kept.
    GameSpeed(QWidget& window, GameClock& clock, ContextMenu& menu, std::optional<int> thisRun);

    int percent() const;
    // The player's choice from the menu: applied at once and kept.
    void choose(int percent);

private:
    void apply(int percent);
    void fill(QMenu& menu);

    QWidget& window_;
    GameClock& clock_;
    QString title_;  // the window's own title
};

}  // namespace moko
