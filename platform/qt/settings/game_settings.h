// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/direction.h"

#include <QKeyCombination>
#include <QSize>
#include <QString>

#include <optional>

namespace moko {

// What the game keeps for the player's next start, per user, in
// ~/.config/moko-peririn/moko-peririn.ini ($XDG_CONFIG_HOME when it is an
// absolute path): the game's own `name=value` text, one setting a line, with
// each setting's default and range in settings/setting_table.h.
//
// The file is read once, at the first use. Nothing in it can stop the game: a
// value the game does not offer is named in one line on standard error and
// left at its default; a file that is no text, or longer than 64 KiB, is set
// aside whole (moko-peririn.ini.damaged) and the game starts afresh. A change
// is written at once, by replacing the file whole, under a lock on the folder
// that is waited for a moment at most, and merged with what another copy of
// the game may have written meanwhile. Where it cannot be written (a link, a
// FIFO, a read-only folder) the game says so once and keeps its settings for
// this run.
//
// Tests point XDG_CONFIG_HOME at a folder of their own (or turn on
// QStandardPaths' test mode) and call reread() after changing the file.
class GameSettings {
public:
    enum class WindowState { Normal, Maximised, FullScreen };

    // The window's normal size as the player left it, in device-independent
    // pixels; none on the first start.
    std::optional<QSize> windowSize() const;
    WindowState windowState() const;
    void setWindowSize(QSize size);
    void setWindowState(WindowState state);
    // Both in one write, as the window closes.
    void setWindow(QSize size, WindowState state);

    // The speed of the game's clock in percent, one the menu offers.
    int speed() const;
    void setSpeed(int percent);
    // The clock while an arrow is up, in percent of the speed, one the menu offers.
    int arrowSpeed() const;
    void setArrowSpeed(int percent);

    bool sound() const;
    void setSound(bool on);
    // In percent: 25, 50, 75 or 100.
    int volume() const;
    void setVolume(int percent);

    // The key the player gave a direction besides its arrow; none by default.
    std::optional<QKeyCombination> key(Direction direction) const;
    void setKey(Direction direction, std::optional<QKeyCombination> key);

    // The file the values are kept in; empty when there is no folder for it
    // (HOME unset or relative).
    static QString path();
    // Forgets what was read, so that the next use reads the file again.
    static void reread();
};

}  // namespace moko
