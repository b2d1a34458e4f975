// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/text/text_layer.h"

#include "platform/qt/clipped_painting.h"

#include "screen/layout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace moko {

// Keeps the lines written on a surface and paints them, at zoom 1 or enlarged. write() turns the
// text position into a laid-out line, drops the lines its band covers and appends it; paint()
// follows the list in that order, so later bands lie over earlier ones. setZoom() leaves places at
// zoom 1 as they are and only prepares the enlarged layouts again, as write() does for each new
// line. write() and writeAgain() share the text position and the measures of the last font.
QPointF textPositionOn(Element surface, double x, double y)
{
    return QPointF(x, y) / (surface == Element::Picture1 ? layout::twipsPerPixel : 1);
}

const TextLayer::Measures& TextLayer::measuresOf(const QFont& font)
{
    // Only one font is remembered, so writing in two fonts by turns measures anew each time.
    if (!measures_ || measures_->font != font) {
        const QFontMetrics metrics(font);
        measures_.emplace(Measures{font, metrics, metrics.height()});
    }
    return *measures_;
}

QRect TextLayer::write(const QString& text, const QFont& font)
{
    const Measures& measures = measuresOf(font);
    const int height = measures.height;
    // Floored, not cut towards zero, so -0.5 becomes -1. The position itself keeps its fraction:
    // from y = 10.6 with height 15 the line stands at 10 and the next at 25.
    const QPoint at(static_cast<int>(std::floor(position_.x())), static_cast<int>(std::floor(position_.y())));
    // A line that starts beyond the right edge gets a band of width 0, not a negative one.
    const QRect band(at.x(), at.y(), std::max(surfaceWidth_ - at.x(), 0), height);
    position_ = QPointF(0, position_.y() + height);

    const auto same = [&](const Line& line) {
        return line.at == QPointF(at) && line.text == text && line.font == font;
    };
    // The position has already moved on by now, so the next line lands in the right place even
    // when nothing needs a repaint.
    if (!lines_.empty() && same(lines_.back())) return {};

    // The same line written again where it stands keeps its layout.
    Line line;
    // Copied out before the erase below, which can remove the old entry; the copy then goes to the
    // end of the list and is painted on top.
    if (const auto old = std::ranges::find_if(lines_, same); old != lines_.end()) {
        line = *old;
    } else {
        line = {text,
                font,
                QPointF(at),
                band,
                QRect(at, QSize(measures.metrics.horizontalAdvance(text), height)),
                QStaticText(text),
                QFont(),
                QStaticText()};
        line.layout.setTextFormat(Qt::PlainText);
        line.layout.prepare(QTransform(), font);
        prepareShown(line);
    }
    // Only a band wholly inside the new one goes. A line starting at x = 40 does not remove one
    // that starts at x = 0 on the same row; it paints over its right part.
    std::erase_if(lines_, [&](const Line& covered) { return band.contains(covered.band); });
    lines_.push_back(std::move(line));
    return band;
}

bool TextLayer::writeAgain(const QFont& font)
{
    // The last font written with is the last line's: its measures stand.
    if (lines_.empty() || !measures_) return false;
    const Line& last = lines_.back();
    // The text is not compared, that being the caller's promise; place and font are, with the same
    // flooring as in write().
    if (last.at != QPointF(std::floor(position_.x()), std::floor(position_.y())) || last.font != font) return false;
    position_ = QPointF(0, position_.y() + measures_->height);
    return true;
}

void TextLayer::setZoom(int factor, QPoint origin, FontAt fontAt)
{
    factor_ = factor;
    origin_ = origin;
    fontAt_ = std::move(fontAt);
    for (Line& line : lines_) prepareShown(line);
}

void TextLayer::prepareShown(Line& line) const
{
    // paint() chooses between the two layouts by this same condition; the two must agree, or it
    // would draw an empty layout.
    if (factor_ == 1 || !fontAt_) {
        line.shown = QStaticText();
        return;
    }
    line.shownFont = fontAt_(line.font);
    line.shown = QStaticText(line.text);
    line.shown.setTextFormat(Qt::PlainText);
    line.shown.prepare(QTransform(), line.shownFont);
}

QRect TextLayer::shownBand(const Line& line) const
{
    // With origin (10, 5) and factor 2, a band at (0, 16) of 300 x 15 is shown at (10, 37), 600 x
    // 30.
    return QRect(origin_ + line.band.topLeft() * factor_, line.band.size() * factor_);
}

void TextLayer::paint(QPainter& painter, const QRegion& dirty) const
{
    for (const Line& line : lines_) {
        const QRect band = shownBand(line);
        // A band that is partly dirty is painted whole.
        if (!dirty.intersects(band)) continue;
        painter.fillRect(band, background_);
        const bool zoomed = factor_ != 1 && fontAt_;
        const QFont& font = zoomed ? line.shownFont : line.font;
        if (painter.font() != font) painter.setFont(font);
        if (!zoomed) {
            painter.drawStaticText(QPointF(origin_) + line.at, line.layout);
            continue;
        }
        // The font fitted for the zoom may stand a pixel taller than the line
        // enlarged: what the band does not hold is not shown, as a repaint of
        // the band alone would not show it either.
        paintClipped(painter, band,
                     [&](const QRect&) { painter.drawStaticText(QPointF(origin_) + line.at * factor_, line.shown); });
    }
}

}  // namespace moko
