// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "screen/element.h"

#include <QImage>

class QPainter;
class QPixmap;
class QRect;
class QRegion;

namespace moko {

// The picture the layout table gives an element, compiled into the program.
// A null image for an element without one (the indicator) or whose picture
// could not be read.
QImage pictureOf(Element element);

// Draws `picture`, `enlarge` times its size block by block, with its top-left
// corner at `place`, over the part of `place` that needs repainting; a null
// picture, one that could not be read, shows as a grey box.
void paintPicture(QPainter& painter, const QPixmap& picture, int enlarge, const QRect& place, const QRegion& dirty);

}  // namespace moko
