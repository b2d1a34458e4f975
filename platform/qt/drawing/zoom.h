// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "screen/layout.h"

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

namespace moko {

// Where the scene stands in the window: at a whole zoom, every pixel of the
// layout table a square block of device pixels, centred in the window. The
// rules go on counting in the table's pixels; this maps them to the screen.
//
// Zooms count device pixels, not Qt's device-independent ones, so that at a
// fractional desktop scale a picture's pixel is still a whole block.
class Zoom {
public:
    // The scene in the table's pixels: the window at zoom 1.
    static QSize scene();
    // An element's place and size in the table's pixels.
    static QRect tableRect(const layout::Item& item);
    // The largest whole zoom at which the scene fits into `device` pixels;
    // 1 when even that does not fit.
    static int fitting(QSize device);

    // Fits the scene into a window of `size` device-independent pixels on a
    // screen of `ratio` device pixels to each.
    void fit(QSize size, double ratio);

    int factor() const { return factor_; }
    double ratio() const { return ratio_; }
    QPoint origin() const { return origin_; }  // of the scene, in device pixels

    // A rectangle of the table in the window's device pixels.
    QRect toDevice(const QRect& table) const;
    // The same in the window's own (device-independent) pixels, grown to whole ones.
    QRect toWindow(const QRect& table) const;
    // A rectangle of the table on the help panel, which has no margins.
    QRect toPanel(const QRect& table) const;
    // Where a widget of the table goes inside its parent.
    QRect place(const layout::Item& item) const;

    // The part of the window outside the scene, in device pixels.
    QRegion margins(QSize size) const;

private:
    int factor_ = 1;
    double ratio_ = 1;
    QPoint origin_;
};

}  // namespace moko
