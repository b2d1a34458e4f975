// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/zoom/zoomed_scene.h"

#include "platform/qt/drawing/pictures.h"

#include <QImage>
#include <QPainter>

namespace moko {

bool ZoomedScene::fit(QSize size, double ratio)
{
    const bool changed = zoom_.fit(size, ratio);
    if (zoom_.factor() == enlargedFor_) return changed;
    enlargedFor_ = zoom_.factor();
    for (std::size_t i = 0; i < stock_.size(); ++i) {
        const QPixmap& stock = stock_[i];
        // Nearest neighbour: each pixel becomes a block, never a blur.
        enlarged_[i] = stock.isNull() || zoom_.factor() == 1
                           ? QPixmap()
                           : QPixmap::fromImage(stock.toImage().scaled(stock.size() * zoom_.factor(),
                                                                       Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    return true;
}

QRegion ZoomedScene::beginPaint(QPainter& painter, const QRegion& dirty, QSize size) const
{
    const QRegion device = paintInDevicePixels(painter, dirty, zoom_.ratio());
    const QRegion margins = zoom_.margins(size) & device;
    for (const QRect& rect : margins) painter.fillRect(rect, marginColour());
    const layout::Rgb sky = layout::window.background;
    for (const QRect& rect : device - margins) painter.fillRect(rect, QColor(sky.red, sky.green, sky.blue));
    return device;
}

void ZoomedScene::paint(QPainter& painter, const QPixmap& stock, const QRect& table, const QRegion& dirty) const
{
    const std::size_t i = static_cast<std::size_t>(&stock - stock_.data());
    const bool enlarged = i < enlarged_.size() && !enlarged_[i].isNull();
    paintPicture(painter, enlarged ? enlarged_[i] : stock, zoom_.toDevice(table), dirty);
}

}  // namespace moko
