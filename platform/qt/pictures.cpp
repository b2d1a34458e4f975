// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/pictures.h"

#include "screen/layout.h"

#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QString>

namespace moko {

QImage pictureOf(Element element)
{
    const auto& item = layout::item(element);
    if (item.picture.empty()) return {};
    const QString file = QStringLiteral(":/pictures/") +
                         QString::fromUtf8(item.picture.data(), static_cast<qsizetype>(item.picture.size()));
    return QImage(file, "XPM");
}

// One rectangle of the repaint at a time: through a clip of any other shape
// Qt blends a picture span by span, and for a tall one (the trunk) it does so
// on a pool of threads that would then stay for the rest of the game.
void paintPicture(QPainter& painter, const QPixmap& picture, const QRect& place, const QRegion& dirty)
{
    for (const QRect& part : dirty & place) {
        painter.setClipRect(part);
        if (picture.isNull()) {
            painter.fillRect(place, Qt::lightGray);
        } else {
            painter.drawPixmap(place.topLeft(), picture);
        }
    }
    painter.setClipping(false);
}

}  // namespace moko
