// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/input/button.h"

#include "screen/layout.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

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

void Button::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    const int step = scenePixel(scene_ ? *scene_ : *window());
    // A band one scene pixel thick, one scene pixel in from the edge; filled
    // rather than stroked, as a wide pen would start the path stroker.
    const QRect outer = rect().adjusted(step, step, -step, -step);
    const QRect inner = outer.adjusted(step, step, -step, -step);
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::Highlight);
    painter.fillRect(QRect(outer.topLeft(), QSize(outer.width(), step)), colour);
    painter.fillRect(QRect(QPoint(outer.left(), inner.bottom() + 1), QSize(outer.width(), step)), colour);
    painter.fillRect(QRect(QPoint(outer.left(), inner.top()), QSize(step, inner.height())), colour);
    painter.fillRect(QRect(QPoint(inner.right() + 1, inner.top()), QSize(step, inner.height())), colour);
}

int scenePixel(const QWidget& window)
{
    return std::max(1, std::min(window.width() / layout::pixels(layout::window.width),
                                window.height() / layout::pixels(layout::window.height)));
}

}  // namespace moko
