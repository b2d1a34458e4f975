// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <functional>

class QColor;
class QPainter;

namespace moko {

// Drawing pixel art on Qt: every pixel a whole block of device pixels, and
// nothing painted or converted through Qt's paths that start a pool of
// threads (a large image scaled or converted, a tall area filled through a
// clip of any shape but a rectangle): the pool would stay for the rest of the
// game.

// A size in Qt's device-independent pixels in device pixels, rounded to the
// nearest as Qt rounds a window: the one conversion the window, its size and
// its zoom all use, so that they agree at every scale.
QSize devicePixels(QSize size, double ratio);
// The smallest size in device-independent pixels that devicePixels() takes
// to at least `device`: its inverse.
QSize independentPixels(QSize device, double ratio);
// `rect` times `by`, grown to whole pixels.
QRect scaledOutward(const QRect& rect, double by);

// Makes `painter` count in device pixels and returns `dirty` (the paint
// event's region) in them.
QRegion paintInDevicePixels(QPainter& painter, const QRegion& dirty, double ratio);

void fillRegion(QPainter& painter, const QRegion& region, const QColor& colour);

// Each pixel a `factor` x `factor` block, in the picture's own format.
QImage enlarged(const QImage& picture, int factor);

}  // namespace moko
