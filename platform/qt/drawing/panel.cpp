// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/drawing/panel.h"

#include "platform/qt/drawing/pixel_art.h"

#include <QPaintEvent>
#include <QPainter>

namespace moko {

Panel::Panel(QWidget* parent, QColor background, int width)
    : QWidget(parent), background_(background), text_(background, width)
{
    // Qt no longer clears the background before a paint event, so paintEvent() must cover the
    // whole dirty region itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRegion dirty = paintInDevicePixels(painter, event->region(), devicePixelRatioF());
    // The background goes first, as it would cover text painted before it.
    fillRegion(painter, dirty, background_);
    text_.paint(painter, dirty);
}

}  // namespace moko
