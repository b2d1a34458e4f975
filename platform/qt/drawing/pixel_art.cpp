// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/drawing/pixel_art.h"

#include <QPainter>

#include <cmath>
#include <cstring>

namespace moko {

QSize devicePixels(QSize size, double ratio)
{
    return QSize(static_cast<int>(std::lround(size.width() * ratio)),
                 static_cast<int>(std::lround(size.height() * ratio)));
}

QSize independentPixels(QSize device, double ratio)
{
    // The rounded-up quotient is only a first guess, as rounding may let a smaller size reach
    // `pixels` too. For 4 pixels at ratio 1.25 the guess is 4, but 3 * 1.25 = 3.75 also rounds to
    // 4, while 2 * 1.25 = 2.5 rounds to 3, so the answer is 3.
    const auto least = [ratio](int pixels) {
        int independent = static_cast<int>(std::ceil(pixels / ratio));
        while (independent > 0 && std::lround((independent - 1) * ratio) >= pixels) --independent;
        return independent;
    };
    return QSize(least(device.width()), least(device.height()));
}

QRect scaledOutward(const QRect& rect, double by)
{
    const QRectF scaled(rect.x() * by, rect.y() * by, rect.width() * by, rect.height() * by);
    // QRect's corners are inclusive, hence the - 1. With x 1 and width 3, times 1.5, the span 1.5
    // to 6 becomes pixels 1 to 5.
    return QRect(
        QPoint(static_cast<int>(std::floor(scaled.left())), static_cast<int>(std::floor(scaled.top()))),
        QPoint(static_cast<int>(std::ceil(scaled.right())) - 1, static_cast<int>(std::ceil(scaled.bottom())) - 1));
}

QRegion paintInDevicePixels(QPainter& painter, const QRegion& dirty, double ratio)
{
    if (ratio == 1) return dirty;
    // This cancels the scale Qt has already given the painter, so one unit is one device pixel.
    painter.scale(1 / ratio, 1 / ratio);
    QRegion device;
    for (const QRect& rect : dirty) device += scaledOutward(rect, ratio);
    return device;
}

void fillRegion(QPainter& painter, const QRegion& region, const QColor& colour)
{
    for (const QRect& rect : region) painter.fillRect(rect, colour);
}

QImage enlarged(const QImage& picture, int factor)
{
    if (factor == 1 || picture.isNull()) return picture;
    QImage large(picture.size() * factor, picture.format());
    // Indexed pixels are only numbers into this table, so the copy needs it too.
    large.setColorTable(picture.colorTable());
    const int bytes = picture.depth() / 8;
    for (int y = 0; y < large.height(); ++y) {
        const uchar* from = picture.constScanLine(y / factor);
        uchar* to = large.scanLine(y);
        // The division comes before the multiplication, to land on a pixel's first byte: at factor
        // 3 with 4 bytes, x = 4 reads from 4 / 3 * 4 = 4.
        for (int x = 0; x < large.width(); ++x) std::memcpy(to + x * bytes, from + x / factor * bytes, bytes);
    }
    return large;
}

}  // namespace moko
