// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/pictures.h"

#include "screen/layout.h"

#include <QString>

namespace moko {

// Joins the layout table's picture name to the resource prefix and decodes the file as XPM; an
// empty name returns before any path is built.
QImage pictureOf(Element element)
{
    const auto& item = layout::item(element);
    if (item.picture.empty()) return {};
    const QString file = QStringLiteral(":/pictures/") +
                         QString::fromUtf8(item.picture.data(), static_cast<qsizetype>(item.picture.size()));
    return QImage(file, "XPM");
}

}  // namespace moko
