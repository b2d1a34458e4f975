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

// The scene as the window shows it at its zoom: the pictures enlarged once
// per change of zoom, nearest neighbour, and kept in the form the screen
// paints fastest, so that a tick enlarges and converts nothing; and the
// margins round the scene when the window is larger than it.
class ZoomedScene {
public:
    using Pictures = std::array<QPixmap, elementCount>;

    // `stock`: each element's own picture at zoom 1; it must outlive this.
    explicit ZoomedScene(const Pictures& stock) : stock_(stock) {}

    // Fits the scene into the window (see Zoom::fit); enlarges the pictures
    // when the zoom changed, and returns whether it did.
    bool fit(QSize size, double ratio);
    const Zoom& zoom() const { return zoom_; }

    // Starts painting the window: the painter counts device pixels, the
    // margins and the scene's background in `dirty` are filled. Returns
    // `dirty` in device pixels.
    QRegion beginPaint(QPainter& painter, const QRegion& dirty, QSize size) const;
    // Paints one of the stock pictures at its place in the table.
    void paint(QPainter& painter, const QPixmap& stock, const QRect& table, const QRegion& dirty) const;

    // What fills the margins: a deep shade of the scene's sky, so that the
    // scene stands in it like a picture in its frame.
    static QColor marginColour() { return QColor(0, 72, 88); }

private:
    const Pictures& stock_;
    Pictures enlarged_;
    Zoom zoom_;
    int enlargedFor_ = 1;  // at zoom 1 the stock pictures are shown as they are
};

}  // namespace moko
