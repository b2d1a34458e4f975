// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/drawing/icon.h"

#include <QPixmap>

#include <algorithm>
#include <cstring>

namespace moko {

namespace {

// The drawings are XPM files, which are C source: compiled in and read
// straight from memory, with no image format plugins looked up.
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

// Each pixel becomes a block of factor x factor, copied by hand: QImage::scaled
// draws through the paint engine, which for the larger sizes starts a pool of
// threads that would then stay for the whole game.
QImage enlarged(const QImage& picture, int factor)
{
    if (factor == 1) return picture;
    QImage large(picture.size() * factor, QImage::Format_ARGB32);
    const auto rowBytes = static_cast<std::size_t>(large.width()) * sizeof(QRgb);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(large.scanLine(y * factor));
        for (int x = 0; x < picture.width(); ++x) std::fill_n(to + x * factor, factor, from[x]);
        for (int copy = 1; copy < factor; ++copy) std::memcpy(large.scanLine(y * factor + copy), to, rowBytes);
    }
    return large;
}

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
