// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/drawing/zoom.h"

#include "platform/qt/drawing/pixel_art.h"

#include <algorithm>

namespace moko {

QSize Zoom::scene() { return QSize(layout::pixels(layout::window.width), layout::pixels(layout::window.height)); }

QRect Zoom::tableRect(const layout::Item& item)
{
    return QRect(layout::pixels(item.left), layout::pixels(item.top), layout::pixels(item.width),
                 layout::pixels(item.height));
}

int Zoom::fitting(QSize device)
{
    // Integer division drops the remainder, and the tighter side decides: a 300 x 200 scene in
    // 1000 x 500 pixels gives min(3, 2) = 2.
    return std::max(1, std::min(device.width() / scene().width(), device.height() / scene().height()));
}

void Zoom::fit(QSize size, double ratio)
{
    const QSize device = devicePixels(size, ratio);
    factor_ = fitting(device);
    ratio_ = ratio;
    // Uses the factor just set. When the scene is larger than the window, the origin stays at 0,
    // so the top-left corner remains in view.
    origin_ = QPoint(std::max(0, (device.width() - scene().width() * factor_) / 2),
                     std::max(0, (device.height() - scene().height() * factor_) / 2));
}

QRect Zoom::toDevice(const QRect& table) const
{
    return QRect(origin_ + table.topLeft() * factor_, table.size() * factor_);
}

QRect Zoom::toWindow(const QRect& table) const
{
    return ratio_ == 1 ? toDevice(table) : scaledOutward(toDevice(table), 1 / ratio_);
}

// The origin is left out, and dividing by the ratio turns device pixels into widget pixels: factor
// 3 at ratio 1.5 doubles the table's numbers.
QRect Zoom::toPanel(const QRect& table) const { return scaledOutward(table, factor_ / ratio_); }

QRect Zoom::place(const layout::Item& item) const
{
    return item.parent == Element::Form1 ? toWindow(tableRect(item)) : toPanel(tableRect(item));
}

// Relies on the ratio, factor and origin of the last fit(), so `size` must be the one given there.
QRegion Zoom::margins(QSize size) const
{
    const QRect window(QPoint(0, 0), devicePixels(size, ratio_));
    return QRegion(window) - toDevice(QRect(QPoint(0, 0), scene()));
}

}  // namespace moko
