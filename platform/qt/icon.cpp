// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/icon.h"

#include <QPixmap>
#include <QString>

namespace moko {

QImage iconPicture(int size)
{
    // The larger drawing when it fits a whole number of times: more detail.
    const int drawn = size % 32 == 0 ? 32 : size % 16 == 0 ? 16 : 0;
    if (drawn == 0) return {};
    const QImage picture(QStringLiteral(":/icon/pig-%1.xpm").arg(drawn), "XPM");
    if (picture.isNull()) return {};
    return picture.convertToFormat(QImage::Format_ARGB32)
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon gameIcon()
{
    QIcon icon;
    for (int size : iconSizes) icon.addPixmap(QPixmap::fromImage(iconPicture(size)));
    return icon;
}

}  // namespace moko
