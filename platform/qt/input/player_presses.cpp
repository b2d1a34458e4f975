// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/input/player_presses.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace moko {

namespace {

bool ofWindow(const QWidget* widget, const QWidget& window)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == &window) return true;
    }
    return false;
}

}  // namespace

bool holdsActiveWindow(const QWidget& window) { return ofWindow(QApplication::activeWindow(), window); }

void sendKey(QWidget& window, Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = ofWindow(focus, window) ? focus : &window;
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &up);
}

void clickShown(QWidget* button)
{
    if (auto* shown = qobject_cast<QAbstractButton*>(button); shown && shown->isVisible()) shown->click();
}

void pressFocusedButton(QWidget& window)
{
    // The end box, in front or not, takes the press on its OK. It is known by
    // its class's name: the box is built on this folder's buttons.
    for (const QObject* child : window.children()) {
        if (!child->inherits("moko::GameBox") || !static_cast<const QWidget*>(child)->isVisible()) continue;
        for (QPushButton* button : child->findChildren<QPushButton*>()) {
            if (button->isDefault()) clickShown(button);
        }
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    if (ofWindow(focus, window)) clickShown(focus);
}

}  // namespace moko
