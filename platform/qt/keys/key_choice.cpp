// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/keys/key_choice.h"

#include "platform/qt/keys/keys_window.h"
#include "platform/qt/menu/context_menu.h"
#include "platform/qt/menu/own_window.h"
#include "platform/qt/play/pause.h"

#include <QCoreApplication>
#include <QMenu>

namespace moko {

// Keeps the key map in use and lets the player replace it through a menu entry that opens a
// KeysWindow. The window edits a copy, so map_ changes, and keep_ is called, when it is accepted
// with a different map.
KeyChoice::KeyChoice(QWidget& window, Pause& pause, ContextMenu& menu, const KeyMap& kept, Keep keep)
    : QObject(&window), window_(window), pause_(pause), map_(kept), keep_(std::move(keep))
{
    menu.addSection([this](QMenu& opened) {
        opened.addAction(QCoreApplication::translate("KeyChoice", "キー…"), this, [this] { open(); });
    });
}

KeysWindow* KeyChoice::open()
{
    if (open_) {
        open_->raise();
        open_->activateWindow();
        return open_;
    }
    open_ = new KeysWindow(map_, &window_);
    open_->setAttribute(Qt::WA_DeleteOnClose);
    connect(open_, &QDialog::finished, this, [this](int result) {
        // WA_DeleteOnClose deletes the window later, from the event loop, so open_ can still be
        // read here; afterwards the QPointer becomes null and open() makes a new window.
        if (result == QDialog::Accepted && open_->map() != map_) {
            map_ = open_->map();
            if (keep_) keep_(map_);
        }
    });
    pauseWhileOpen(*open_, pause_);
    open_->open();
    return open_;
}

}  // namespace moko
