// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

class QMenu;
class QWidget;

namespace moko {

class Pause;

// The window's context menu, opened by a right click on the window. Each part
// of the game that offers the player a choice there (the window's size, the game's speed)
// adds a section of its own; sections are kept apart by separators, in the
// order they were added. The menu is built anew at every opening, so that
// each section shows what holds at that moment. While it is open the game is
// paused, as when the player is away, and the keys go to the menu.
class ContextMenu : public QObject {
public:
    using Fill = std::function<void(QMenu&)>;

    // Opens on right clicks on `window`, holding `pause` while open.
    ContextMenu(QWidget& window, Pause& pause);

    void addSection(Fill fill);
    // Opens the menu at `global`, as a right click there does (F10 and the menu key).
    void open(QPoint global);
    // How a player finds the menu, for the window's title.
    static QString hint();

    // What the menu holds while open; the game's own windows opened from it
    // hold it too (pauseWhileOpen).
    Pause& pause() const { return pause_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    Pause& pause_;
    std::vector<Fill> sections_;
};

}  // namespace moko
