// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/drawing/zoom.h"
#include "screen/element.h"

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QRegion>

#include <array>
#include <optional>
#include <vector>

class QPainter;

namespace moko {

// The scene's pictures: which picture each picture element of the table
// shows (its own, another's the rules copied to it, or none), where it stands,
// and the window's view of them at its zoom. Each picture is read the first
// time it is painted at a zoom, in the form the screen paints fastest, and
// enlarged (nearest neighbour) as it is painted; the small ones that play
// paints again are enlarged once then and kept, so that a tick converts
// nothing. Only the pictures at the zoom shown are kept, and those never
// shown (the arrows and the alarmed pig on the title) are not made until
// they are.
class ZoomedScene {
public:
    ZoomedScene();

    // Fits the scene into the window (see Zoom::fit); drops the pictures
    // when the zoom changed.
    void fit(QSize size, double ratio);
    const Zoom& zoom() const { return zoom_; }

    // A picture element's place in the table's pixels; its left and top may
    // be fractions, rounded here.
    QRect place(Element element) const;
    // `target` shows what `source` shows. Returns the window's area to repaint.
    QRect copyPicture(Element source, Element target);
    // Moves a picture element's top-left corner. Returns its place before.
    QRect moveTo(Element element, QPointF at);

    // Starts painting the window: the painter counts device pixels, the
    // margins and the scene's background in `dirty` are filled. Returns
    // `dirty` in device pixels.
    QRegion beginPaint(QPainter& painter, const QRegion& dirty, QSize size) const;
    // Paints the pictures that reach into `dirty` (device pixels), lower layers first.
    void paintPictures(QPainter& painter, const QRegion& dirty) const;

    // What fills the margins: a deep shade of the scene's sky, so that the
    // scene stands in it like a picture in its frame.
    static QColor marginColour() { return QColor(0, 72, 88); }
    // The scene's sky: the window's background in the layout table.
    static QColor skyColour();

private:
    struct Placed {
        std::optional<Element> shows;  // whose own picture it shows
        QPointF at;
        QSize size;
    };
    // Null for an element that is not a picture of the table.
    Placed* placed(Element element);
    const Placed* placed(Element element) const;
    const QPixmap& picture(Element own) const;

    std::array<Placed, elementCount> placed_;
    std::vector<Element> paintOrder_;                     // the picture elements, lowest layer first
    mutable std::array<QPixmap, elementCount> pictures_;  // at zoom_, once painted
    mutable std::array<bool, elementCount> made_{};
    mutable std::array<bool, elementCount> enlargedWhenPainted_{};  // kept at zoom 1, enlarged as painted
    Zoom zoom_;
};

}  // namespace moko
