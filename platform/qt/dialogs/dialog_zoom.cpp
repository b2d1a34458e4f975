// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/dialogs/dialog_zoom.h"

#include "platform/qt/drawing/zoom.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace moko {

double dialogScale(const QWidget& gameWindow)
{
    // In the desktop's own pixels: a desktop scale already enlarges the fonts.
    return std::max(1.0, Zoom::fitting(gameWindow.window()->size()) / 2.0);
}

void fitToZoom(QWidget& dialog, const QWidget& gameWindow)
{
    const double scale = dialogScale(gameWindow);
    QFont font = QApplication::font(&dialog);
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * scale);
    } else {
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
    }
    dialog.setFont(font);
}

}  // namespace moko
