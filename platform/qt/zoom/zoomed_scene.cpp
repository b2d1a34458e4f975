// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/zoom/zoomed_scene.h"

#include "platform/qt/drawing/pictures.h"

#include <QImage>
#include <QPainter>

#include <cstring>

namespace moko {

namespace {

// Each pixel a `zoom` x `zoom` block, in the picture's own format: nothing is
// smoothed, and nothing is converted (Qt converts a large image on a pool of
// threads that would then stay for the rest of the game).
QPixmap enlarged(const QPixmap& stock, int zoom)
{
    if (zoom == 1 || stock.isNull()) return stock;
    const QImage from = stock.toImage();
    QImage to(from.size() * zoom, from.format());
    const int bytes = from.depth() / 8;
    for (int y = 0; y < to.height(); ++y) {
        const uchar* source = from.constScanLine(y / zoom);
        uchar* target = to.scanLine(y);
        for (int x = 0; x < to.width(); ++x) std::memcpy(target + x * bytes, source + x / zoom * bytes, bytes);
    }
    return QPixmap::fromImage(std::move(to), Qt::NoFormatConversion);
}

}  // namespace

bool ZoomedScene::fit(QSize size, double ratio)
{
    const int before = zoom_.factor();
    const bool changed = zoom_.fit(size, ratio);
    if (zoom_.factor() == before) return changed;
    pictures_ = {};
    made_ = {};
    return true;
}

const QPixmap& ZoomedScene::shown(const QPixmap& stock) const
{
    const std::size_t i = static_cast<std::size_t>(&stock - pictures_.data());
    if (!made_[i]) {
        // Read at zoom 1 in the form the screen paints fastest, then enlarged in that form.
        pictures_[i] = enlarged(QPixmap::fromImage(pictureOf(static_cast<Element>(i))), zoom_.factor());
        made_[i] = true;
    }
    return pictures_[i];
}

QRegion ZoomedScene::beginPaint(QPainter& painter, const QRegion& dirty, QSize size) const
{
    const QRegion device = paintInDevicePixels(painter, dirty, zoom_.ratio());
    const QRegion margins = zoom_.margins(size) & device;
    fillRegion(painter, margins, marginColour());
    const layout::Rgb sky = layout::window.background;
    fillRegion(painter, device - margins, QColor(sky.red, sky.green, sky.blue));
    return device;
}

void ZoomedScene::paint(QPainter& painter, const QPixmap& stock, const QRect& table, const QRegion& dirty) const
{
    // A picture that reaches past the scene's edge (the ground) is cut there,
    // as the window's edge cuts it at zoom 1, and leaves the margins alone.
    const QRect scene = zoom_.toDevice(QRect(QPoint(0, 0), Zoom::scene()));
    const QRect place = zoom_.toDevice(table);
    // The pictures kept off the scene for the rules to copy from are never
    // read or enlarged until one is shown.
    if (!dirty.intersects(place & scene)) return;
    paintPicture(painter, shown(stock), place, dirty & scene);
}

}  // namespace moko
