// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/keys/answer_keys.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace moko {

class ContextMenu;
class KeysWindow;
class Pause;

// The player's keys: the map the window's keys go through, and the context
// menu's キー / Keys… that opens the Keys window to change it. The game is
// paused while that window is open; what the player keeps there is applied
// at once and handed to `keep` for the next start.
class KeyChoice : public QObject {
public:
    using Keep = std::function<void(const KeyMap&)>;

    KeyChoice(QWidget& window, Pause& pause, ContextMenu& menu, const KeyMap& kept, Keep keep);

    const KeyMap& map() const { return map_; }
    // Opens the Keys window (or brings forward the one open) and returns it.
    KeysWindow* open();

private:
    QWidget& window_;
    Pause& pause_;
    KeyMap map_;
    Keep keep_;
    QPointer<KeysWindow> open_;
};

}  // namespace moko
