// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/text/text_layer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace moko {

const QFontMetrics& TextLayer::metricsOf(const QFont& font)
{
    if (!measures_ || measures_->font != font) measures_ = Measures{font, QFontMetrics(font)};
    return measures_->metrics;
}

QRect TextLayer::write(const QString& text, const QFont& font)
{
    const QFontMetrics& metrics = metricsOf(font);
    const QPoint at(static_cast<int>(std::floor(position_.x())), static_cast<int>(std::floor(position_.y())));
    const QRect band(at.x(), at.y(), std::max(surfaceWidth_ - at.x(), 0), metrics.height());
    position_ = QPointF(0, position_.y() + metrics.height());

    const auto same = [&](const Line& line) { return line.at == QPointF(at) && line.text == text && line.font == font; };
    if (!lines_.empty() && same(lines_.back())) return {};

    // The same line written again where it stands keeps its layout.
    Line line;
    if (const auto old = std::ranges::find_if(lines_, same); old != lines_.end()) {
        line = *old;
    } else {
        line = {text, font, QPointF(at), band, QRect(at, QSize(metrics.horizontalAdvance(text), metrics.height())),
                QStaticText(text)};
        line.layout.setTextFormat(Qt::PlainText);
        line.layout.prepare(QTransform(), font);
    }
    std::erase_if(lines_, [&](const Line& covered) { return band.contains(covered.band); });
    lines_.push_back(std::move(line));
    return band;
}

void TextLayer::paint(QPainter& painter, const QRegion& dirty) const
{
    for (const Line& line : lines_) {
        if (!dirty.intersects(line.band)) continue;
        painter.fillRect(line.band, background_);
        if (painter.font() != line.font) painter.setFont(line.font);
        painter.drawStaticText(line.at, line.layout);
    }
}

}  // namespace moko
