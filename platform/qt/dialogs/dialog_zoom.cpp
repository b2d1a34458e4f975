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

namespace {

QFont scaled(QFont font, double scale)
{
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * scale);
    } else {
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
    }
    return font;
}

}  // namespace

void fitToZoom(QWidget& dialog, const QWidget& gameWindow)
{
    dialog.setFont(scaled(QApplication::font(&dialog), dialogScale(gameWindow)));
}

void fitMenusToZoom(QWidget& menu, const QWidget& gameWindow)
{
    // A style sheet, which the submenus take too and measure their entries by.
    const QFont font = scaled(QApplication::font(), dialogScale(gameWindow));
    menu.setStyleSheet(font.pointSizeF() > 0 ? QStringLiteral("QMenu { font-size: %1pt; }").arg(font.pointSizeF())
                                             : QStringLiteral("QMenu { font-size: %1px; }").arg(font.pixelSize()));
}

}  // namespace moko
