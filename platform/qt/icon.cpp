// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/icon.h"

#include <QPixmap>
#include <QString>

namespace moko {

namespace {

// Each pixel becomes a block of factor x factor, copied by hand: QImage::scaled
// draws through the paint engine, which for the larger sizes starts a pool of
// threads that would then stay for the whole game.
QImage enlarged(const QImage& picture, int factor)
{
    if (factor == 1) return picture;
    QImage large(picture.size() * factor, QImage::Format_ARGB32);
    for (int y = 0; y < large.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y / factor));
        auto* to = reinterpret_cast<QRgb*>(large.scanLine(y));
        for (int x = 0; x < large.width(); ++x) to[x] = from[x / factor];
    }
    return large;
}

}  // namespace

QImage iconPicture(int size)
{
    // The larger drawing when it fits a whole number of times: more detail.
    const int drawn = size % 32 == 0 ? 32 : size % 16 == 0 ? 16 : 0;
    if (drawn == 0) return {};
    const QImage picture(QStringLiteral(":/icon/pig-%1.xpm").arg(drawn), "XPM");
    if (picture.isNull()) return {};
    return enlarged(picture.convertToFormat(QImage::Format_ARGB32), size / drawn);
}

QIcon gameIcon()
{
    QIcon icon;
    for (int size : iconSizes) icon.addPixmap(QPixmap::fromImage(iconPicture(size)));
    return icon;
}

}  // namespace moko
