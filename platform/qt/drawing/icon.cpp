// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/drawing/icon.h"

#include "platform/qt/drawing/pixel_art.h"

#include <QPixmap>

namespace moko {

namespace {

// Compiled in as the scene's pictures are (see pictures.cpp).
#include "data/icons/pig-16.xpm"
#include "data/icons/pig-22.xpm"
#include "data/icons/pig-24.xpm"
#include "data/icons/pig-32.xpm"
#include "data/icons/pig-48.xpm"
#include "data/icons/pig-64.xpm"

// Each drawing with its size, the largest first.
struct Drawing {
    int size;
    const char* const* xpm;
};
constexpr Drawing drawings[] = {{64, pig_64_xpm}, {48, pig_48_xpm}, {32, pig_32_xpm},
                                {24, pig_24_xpm}, {22, pig_22_xpm}, {16, pig_16_xpm}};

}  // namespace

QImage iconPicture(int size)
{
    for (const Drawing& drawing : drawings) {
        if (size % drawing.size != 0) continue;
        const QImage picture(drawing.xpm);
        if (picture.isNull()) return {};
        return enlarged(picture.convertToFormat(QImage::Format_ARGB32), size / drawing.size);
    }
    return {};
}

QIcon gameIcon()
{
    QIcon icon;
    for (int size : windowIconSizes) icon.addPixmap(QPixmap::fromImage(iconPicture(size)));
    return icon;
}

}  // namespace moko
