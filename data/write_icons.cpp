// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// Writes the game's icon as PNG files for the desktop's icon theme, one for
// each size, in the hicolor layout: DIR/NxN/apps/ID.png.
//   write_icons DIR ID

#include "platform/qt/drawing/icon.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: write_icons DIR ID\n", stderr);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QString id = QString::fromLocal8Bit(argv[2]);
    for (int size : moko::iconSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(dir).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(folder, id);
        const QImage picture = moko::iconPicture(size);
        if (picture.isNull() || !QDir().mkpath(folder) || !picture.save(file, "PNG")) {
            std::fprintf(stderr, "write_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
