// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace moko {

// What the game keeps for the player's next start, per user, in the XDG
// config folder (~/.config/moko-peririn/moko-peririn.ini): the window's size
// and state, and the speed of the game's clock.
//
// A damaged, unreadable or unwritable file never stops the game: what cannot
// be read is left at its default, and one line on standard error says why.
// Each value is written on its own and at once, through QSettings, which
// locks the file while it writes, so two games running at once never corrupt
// it; the last one to change a value wins.
//
// Tests and benchmarks point XDG_CONFIG_HOME at a folder of their own (or
// call QStandardPaths::setTestModeEnabled) before the first use.
class GameSettings {
public:
    enum class WindowState { Normal, Maximised, FullScreen };

    // The window's size as the player left it, in device-independent pixels;
    // none on the first start or when what is kept makes no sense.
    std::optional<QSize> windowSize() const;
    WindowState windowState() const;
    void setWindow(QSize size, WindowState state);

    // The speed of the game's clock in percent; none when never chosen or
    // when what is kept is not one the game offers.
    std::optional<int> speed() const;
    void setSpeed(int percent);

    // The player's extra key for a direction ("left", "up", "right",
    // "down"), by Qt's name for it; empty for none.
    QString key(const QString& direction) const;
    void setKey(const QString& direction, const QString& name);

    // The file the values are kept in.
    static QString path();
};

}  // namespace moko
