// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/input/button.h"

#include <QKeyEvent>

namespace moko {

namespace {

// Enter stands for Space: down on the press, a click on the release.
bool isEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

QKeyEvent asSpace(const QKeyEvent* event)
{
    return QKeyEvent(event->type(), Qt::Key_Space, event->modifiers() & ~Qt::KeypadModifier, QStringLiteral(" "),
                     event->isAutoRepeat(), static_cast<quint16>(event->count()));
}

}  // namespace

void Button::keyPressEvent(QKeyEvent* event)
{
    if (cancel_ && event->key() == Qt::Key_Escape && !event->isAutoRepeat()) {
        click();
    } else if (isEnter(event)) {
        QKeyEvent space = asSpace(event);
        QPushButton::keyPressEvent(&space);
    } else {
        QPushButton::keyPressEvent(event);
    }
    event->accept();
}

void Button::keyReleaseEvent(QKeyEvent* event)
{
    if (isEnter(event)) {
        QKeyEvent space = asSpace(event);
        QPushButton::keyReleaseEvent(&space);
    } else {
        QPushButton::keyReleaseEvent(event);
    }
    event->accept();
}

}  // namespace moko
