// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/drawing/pictures.h"

#include "platform/qt/clipped_painting.h"

#include "platform/qt/drawing/pixel_art.h"

#include "screen/layout.h"

#include <QPainter>
#include <QPixmap>
#include <QRegion>

#include <string_view>

namespace moko {

namespace {

// XPM files are C source: compiled in and read straight from memory, with
// none of the image reader's format plugins looked up.
#include "screen/pictures/arrow_down.xpm"
#include "screen/pictures/arrow_left.xpm"
#include "screen/pictures/arrow_right.xpm"
#include "screen/pictures/arrow_up.xpm"
#include "screen/pictures/circle_large.xpm"
#include "screen/pictures/circle_small.xpm"
#include "screen/pictures/ground.xpm"
#include "screen/pictures/pig.xpm"
#include "screen/pictures/pig_alarmed.xpm"
#include "screen/pictures/treetop.xpm"
#include "screen/pictures/trunk.xpm"

struct Drawing {
    std::string_view file;  // as the layout table names it
    const char* const* xpm;
};

constexpr Drawing drawings[] = {
    {"arrow_down.xpm", arrow_down_xpm},
    {"arrow_left.xpm", arrow_left_xpm},
    {"arrow_right.xpm", arrow_right_xpm},
    {"arrow_up.xpm", arrow_up_xpm},
    {"circle_large.xpm", circle_large_xpm},
    {"circle_small.xpm", circle_small_xpm},
    {"ground.xpm", ground_xpm},
    {"pig.xpm", pig_xpm},
    {"pig_alarmed.xpm", pig_alarmed_xpm},
    {"treetop.xpm", treetop_xpm},
    {"trunk.xpm", trunk_xpm},
};

}  // namespace

// The XPM is parsed anew on each call and nothing is kept here, so a caller that paints often
// should hold on to the result.
QImage pictureOf(Element element)
{
    const auto& item = layout::item(element);
    for (const Drawing& drawing : drawings) {
        if (drawing.file == item.picture) return QImage(drawing.xpm);
    }
    // Reached when the item names no picture, since an empty name matches no entry, and also when
    // its name is missing from the table above.
    return {};
}

void paintPicture(QPainter& painter, const QPixmap& picture, int enlarge, const QRect& place, const QRegion& dirty)
{
    // The lambda leaves its rectangle unused and draws the whole picture each time; limiting that
    // to the dirty part of `place` is left to paintClipped().
    paintClipped(painter, dirty & place, [&](const QRect&) {
        if (picture.isNull()) {
            painter.fillRect(place, Qt::lightGray);
        } else {
            // The size comes from the picture, not from `place`: 32 x 32 pixels at `enlarge` 3
            // cover 96 x 96. A pixmap that is already enlarged must therefore come with `enlarge`
            // 1.
            painter.drawPixmap(QRect(place.topLeft(), picture.size() * enlarge), picture);
        }
    });
}

}  // namespace moko
