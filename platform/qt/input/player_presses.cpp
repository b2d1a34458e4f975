// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/input/player_presses.h"

#include <QAbstractButton>
#include <QApplication>

namespace moko {

namespace {

// Accepts the widget Qt reports as active or focused when a climb through its parents reaches the
// window, so a box parented to it counts and null does not.
bool ofWindow(const QWidget* widget, const QWidget& window)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == &window) return true;
    }
    return false;
}

}  // namespace

bool holdsActiveWindow(const QWidget& window) { return ofWindow(QApplication::activeWindow(), window); }

void clickShown(QWidget* button)
{
    // The cast yields null for null or a non-button; click() ignores a disabled button.
    if (auto* shown = qobject_cast<QAbstractButton*>(button); shown && shown->isVisible()) shown->click();
}

void pressFocusedButton(QWidget& window)
{
    QWidget* focus = QApplication::focusWidget();
    if (ofWindow(focus, window)) clickShown(focus);
}

}  // namespace moko
