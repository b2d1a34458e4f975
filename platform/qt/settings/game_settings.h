// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/direction.h"
#include "settings/settings_file.h"

#include <QKeyCombination>
#include <QSize>
#include <QString>

#include <optional>

namespace moko {

// What the game keeps for the player's next start, per user, in
// ~/.config/moko-peririn/moko-peririn.ini ($XDG_CONFIG_HOME when it is an
// absolute path): the game's own `name=value` text, one setting a line, with
// each setting's default and range in settings/setting_table.h, read and
// written by settings/settings_file.h. This is that file as the window uses
// it: in Qt's types, its lines to the player in the player's language, and
// the keys judged by the Keys window's rule.
//
// One object a run, made by main before the window and handed to whoever
// keeps a setting (the window's size, the speed, the sound, the keys). It
// reads the file as it is made; tests point XDG_CONFIG_HOME at a folder of
// their own (or turn on QStandardPaths' test mode) and make a new one after
// changing the file.
class GameSettings {
public:
    enum class WindowState { Normal, Maximised, FullScreen };

    GameSettings();

    // The window's normal size as the player left it, in device-independent
    // pixels; none on the first start.
    std::optional<QSize> windowSize() const;
    WindowState windowState() const;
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

private:
    SettingsFile file_;
};

}  // namespace moko
