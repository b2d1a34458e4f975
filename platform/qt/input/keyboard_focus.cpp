// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/input/keyboard_focus.h"

#include <QWidget>

namespace moko {

void KeyboardFocus::showOrHide(QWidget* element, bool visible)
{
    // The window's focus widget, active or not: a message box may hold the keyboard meanwhile.
    QWidget* holder = window_->focusWidget();
    const bool hadFocus = holder && (holder == element || element->isAncestorOf(holder));
    element->setVisible(visible);

    if (element == panel_) {
        // The panel covers START and 遊び方 but leaves them shown; a key must
        // not start a game that would run unseen behind it.
        if (visible) back_->setFocus();
        start_->setEnabled(!visible);
        aso_->setEnabled(!visible);
    }
    if (visible && element == start_) {
        // Every reset shows START: the title state begins there.
        start_->setFocus();
    } else if (!visible && hadFocus) {
        focusFirstShown();
    }
}

// The first title button still on show and usable, or else the window itself.
void KeyboardFocus::focusFirstShown()
{
    for (QWidget* button : {start_, aso_}) {
        if (button->isVisibleTo(window_) && button->isEnabled()) {
            button->setFocus();
            return;
        }
    }
    window_->setFocus();
}

}  // namespace moko
