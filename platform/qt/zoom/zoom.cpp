// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/zoom/zoom.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace moko {

namespace {

// The smallest rectangle of whole pixels that covers `rect`. QRect's second corner is its last
// pixel, hence the - 1: from 2.5 to 7.5 gives pixels 2 to 7, a width of 6.
QRect outward(const QRectF& rect)
{
    const int left = static_cast<int>(std::floor(rect.left()));
    const int top = static_cast<int>(std::floor(rect.top()));
    return QRect(QPoint(left, top), QPoint(static_cast<int>(std::ceil(rect.right())) - 1,
                                           static_cast<int>(std::ceil(rect.bottom())) - 1));
}

QRect scaled(const QRect& rect, double by)
{
    return outward(QRectF(rect.x() * by, rect.y() * by, rect.width() * by, rect.height() * by));
}

}  // namespace

QSize Zoom::scene() { return QSize(layout::pixels(layout::window.width), layout::pixels(layout::window.height)); }

QRect Zoom::tableRect(const layout::Item& item)
{
    return QRect(layout::pixels(item.left), layout::pixels(item.top), layout::pixels(item.width),
                 layout::pixels(item.height));
}

int Zoom::fitting(QSize device)
{
    // Division rounds down and the tighter side decides: room for 3 scenes across and 2 down gives
    // 2. A window smaller than the scene still gets 1.
    return std::max(1, std::min(device.width() / scene().width(), device.height() / scene().height()));
}

bool Zoom::fit(QSize size, double ratio)
{
    // Qt's own rounding of the window to device pixels.
    const QSize device(static_cast<int>(std::lround(size.width() * ratio)),
                       static_cast<int>(std::lround(size.height() * ratio)));
    const int before = factor_;
    factor_ = fitting(device);
    ratio_ = ratio;
    // Half of what is left over goes before the scene; of 5 spare pixels, 2 lie before it and 3
    // after. It never starts at a negative place, even in a window too small for it.
    origin_ = QPoint(std::max(0, (device.width() - scene().width() * factor_) / 2),
                     std::max(0, (device.height() - scene().height() * factor_) / 2));
    // Only a new factor counts as a change; the ratio and the origin may have moved although this
    // is false.
    return factor_ != before;
}

QRect Zoom::toDevice(const QRect& table) const
{
    return QRect(origin_ + table.topLeft() * factor_, table.size() * factor_);
}

QRect Zoom::toWindow(const QRect& table) const
{
    return ratio_ == 1 ? toDevice(table) : scaled(toDevice(table), 1 / ratio_);
}

// Without the origin, unlike toWindow: these places count from the panel's own corner.
QRect Zoom::toPanel(const QRect& table) const { return scaled(table, factor_ / ratio_); }

QRect Zoom::place(const layout::Item& item) const
{
    return item.parent == Element::Form1 ? toWindow(tableRect(item)) : toPanel(tableRect(item));
}

QRegion Zoom::margins(QSize size) const
{
    // Rounded as in fit, so that the margins end where the window does.
    const QRect window(QPoint(0, 0), QSize(static_cast<int>(std::lround(size.width() * ratio_)),
                                           static_cast<int>(std::lround(size.height() * ratio_))));
    return QRegion(window) - toDevice(QRect(QPoint(0, 0), scene()));
}

QRegion paintInDevicePixels(QPainter& painter, const QRegion& dirty, double ratio)
{
    if (ratio == 1) return dirty;
    // Undoes the painter's own scale. It stays in force for the caller, whose later drawing must
    // count device pixels too.
    painter.scale(1 / ratio, 1 / ratio);
    QRegion device;
    for (const QRect& rect : dirty) device += scaled(rect, ratio);
    return device;
}

void fillRegion(QPainter& painter, const QRegion& region, const QColor& colour)
{
    for (const QRect& rect : region) {
        painter.setClipRect(rect);
        painter.fillRect(rect, colour);
    }
    // Clipping is off on return, even for an empty region; a clip the caller had set is gone.
    painter.setClipping(false);
}

}  // namespace moko
