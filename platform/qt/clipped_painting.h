// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>
#include <QRegion>

namespace moko {

// The one way the window paints under a clip: `paint` for each rectangle of
// `region`, the painter clipped to it (within any clip it had) and given back
// as it was. Rectangles only: a clip of another shape costs far more to paint.
template <typename Paint>
void paintClipped(QPainter& painter, const QRegion& region, const Paint& paint)
{
    for (const QRect& rect : region) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
        paint(rect);
        painter.restore();
    }
}

}  // namespace moko
