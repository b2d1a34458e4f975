// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/zoom/zoom.h"
#include "screen/element.h"

#include <QColor>
#include <QPixmap>
#include <QRegion>

#include <array>

class QPainter;

namespace moko {

// The scene as the window shows it at its zoom: each element's picture read
// and enlarged (nearest neighbour) the first time it is painted at a zoom, and
// kept in the form the screen paints fastest, so that a tick converts
// nothing; and the margins round the scene when the window is larger than it.
// Only the pictures at the zoom shown are kept, and those never shown (the
// arrows and the alarmed pig on the title) are not made until they are.
class ZoomedScene {
public:
    // What stands for `element`'s own picture until it is painted; the
    // address stays for the life of the scene.
    const QPixmap* stock(Element element) const { return &pictures_[static_cast<std::size_t>(element)]; }

    // Fits the scene into the window (see Zoom::fit); drops the pictures
    // when the zoom changed, and returns whether it did.
    bool fit(QSize size, double ratio);
    const Zoom& zoom() const { return zoom_; }

    // Starts painting the window: the painter counts device pixels, the
    // margins and the scene's background in `dirty` are filled. Returns
    // `dirty` in device pixels.
    QRegion beginPaint(QPainter& painter, const QRegion& dirty, QSize size) const;
    // Paints one of the stock pictures (see stock()) at its place in the table.
    void paint(QPainter& painter, const QPixmap& stock, const QRect& table, const QRegion& dirty) const;

    // What fills the margins: a deep shade of the scene's sky, so that the
    // scene stands in it like a picture in its frame.
    static QColor marginColour() { return QColor(0, 72, 88); }

private:
    const QPixmap& shown(const QPixmap& stock) const;

    mutable std::array<QPixmap, elementCount> pictures_;  // at zoom_, once painted
    mutable std::array<bool, elementCount> made_{};
    Zoom zoom_;
};

}  // namespace moko
