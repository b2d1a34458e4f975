// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/drawing/icon.h"

#include "platform/qt/drawing/pixel_art.h"

#include <QPixmap>

namespace moko {

namespace {

// Compiled in as the scene's pictures are (see pictures.cpp).
#include "data/icons/pig-16.xpm"
#include "data/icons/pig-32.xpm"

}  // namespace

QImage iconPicture(int size)
{
    // The larger drawing when it fits a whole number of times: more detail.
    const int drawn = size % 32 == 0 ? 32 : size % 16 == 0 ? 16 : 0;
    if (drawn == 0) return {};
    const QImage picture(drawn == 32 ? pig_32_xpm : pig_16_xpm);
    if (picture.isNull()) return {};
    return enlarged(picture.convertToFormat(QImage::Format_ARGB32), size / drawn);
}

QIcon gameIcon()
{
    QIcon icon;
    for (int size : windowIconSizes) icon.addPixmap(QPixmap::fromImage(iconPicture(size)));
    return icon;
}

}  // namespace moko
