// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/input/box_keyboard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <memory>

namespace moko {

// Filters the whole application's events while the box shows, acting only on those bound for the
// game window's widgets: keys are passed to the box, mouse presses and the wheel are swallowed,
// and activation raises the box.
BoxKeyboard::BoxKeyboard(QWidget* window, QWidget* box) : window_(window), box_(box)
{
    QCoreApplication::instance()->installEventFilter(this);
}

BoxKeyboard::~BoxKeyboard() { QCoreApplication::instance()->removeEventFilter(this); }

bool BoxKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType() || !box_->isVisible()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_) return false;

    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // The window manager may not have moved the keyboard yet.
        const std::unique_ptr<QEvent> key(event->clone());
        // The copy passes through this filter as well; its receiver's window is the box, not
        // window_, so it is let through instead of being sent round again.
        QCoreApplication::sendEvent(box_->focusWidget() ? box_->focusWidget() : box_, key.get());
        bringBoxForward();
        return true;
    }
    case QEvent::MouseButtonPress: bringBoxForward(); return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu: return true;
    case QEvent::WindowActivate:
        if (widget == window_) bringBoxForward();
        // Not consumed, so Qt still finishes activating the window.
        return false;
    default: return false;
    }
}

void BoxKeyboard::bringBoxForward()
{
    box_->raise();
    box_->activateWindow();
}

}  // namespace moko
