// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/text_layer.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace moko {

// Keeps the lines written on a surface, at one size only, and paints them in the order written.
// write() advances the text position, drops the lines the new band covers and appends the new one.
QRect TextLayer::write(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    const QPoint at(static_cast<int>(std::floor(position_.x())), static_cast<int>(std::floor(position_.y())));
    const QRect band(at.x(), at.y(), std::max(surfaceWidth_ - at.x(), 0), metrics.height());
    const QRect bounds(at, QSize(metrics.horizontalAdvance(text), metrics.height()));
    position_ = QPointF(0, position_.y() + metrics.height());

    // Only the last line is compared; an equal line further back is replaced by a new entry.
    if (!lines_.empty()) {
        const Line& last = lines_.back();
        if (last.at == QPointF(at) && last.text == text && last.font == font) return {};
    }
    std::erase_if(lines_, [&](const Line& line) { return band.contains(line.band); });
    lines_.push_back({text, font, QPointF(at), metrics.ascent(), band, bounds});
    return band;
}

void TextLayer::paint(QPainter& painter) const
{
    for (const Line& line : lines_) {
        painter.fillRect(line.band, background_);
        painter.setFont(line.font);
        // drawText() places the baseline, while `at` is the top of the line: y = 30 with ascent 12
        // draws at 42.
        painter.drawText(line.at + QPointF(0, line.ascent), line.text);
    }
}

}  // namespace moko
