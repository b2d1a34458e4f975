// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QMenu;
class QWidget;

namespace moko {

// The window's context menu, opened by a right click on the window. Each part
// of the game that offers the player a choice there (the window's size, the game's speed)
// adds a section of its own; sections are kept apart by separators, in the
// order they were added. The menu is built anew at every opening, so that
// each section shows what holds at that moment.
class ContextMenu : public QObject {
public:
    using Fill = std::function<void(QMenu&)>;

    // Opens on right clicks on `window`.
    explicit ContextMenu(QWidget& window);

    void addSection(Fill fill);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::vector<Fill> sections_;
};

}  // namespace moko
