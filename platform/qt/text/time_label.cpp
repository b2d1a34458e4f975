// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/text/time_label.h"

#include "platform/qt/clipped_painting.h"

#include <QPainter>
#include <QRegion>

namespace moko {

bool TimeLabel::setText(const QString& text)
{
    if (text == text_) return false;
    text_ = text;
    return true;
}

void TimeLabel::show(QRect shown, const QFont& font, int indent)
{
    shown_ = shown;
    indent_ = indent;
    if (font == font_) return;
    font_ = font;
    laidOut_.clear();
}

void TimeLabel::paint(QPainter& painter, const QRegion& dirty) const
{
    if (!dirty.intersects(shown_)) return;
    // The rules write a few dozen captions: the bound only guards a surprise.
    constexpr qsizetype enough = 128;
    auto laidOut = laidOut_.find(text_);
    if (laidOut == laidOut_.end()) {
        if (laidOut_.size() >= enough) laidOut_.clear();
        QStaticText layout(text_);
        layout.setTextFormat(Qt::PlainText);
        layout.prepare(QTransform(), font_);
        laidOut = laidOut_.insert(text_, layout);
    }
    painter.fillRect(shown_, background_);
    if (painter.font() != font_) painter.setFont(font_);
    // Ink that the label's box does not hold is not shown, as a widget's edge
    // would cut it.
    paintClipped(painter, shown_, [&](const QRect&) {
        painter.drawStaticText(QPointF(shown_.left() + indent_, shown_.top()), *laidOut);
    });
}

}  // namespace moko
