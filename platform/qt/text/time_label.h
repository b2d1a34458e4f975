// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QRect>
#include <QStaticText>
#include <QString>

#include <utility>

class QPainter;
class QRegion;

namespace moko {

// The time label (残り), painted by the window in the same paint as the tick's
// other changes rather than as a widget of its own; each caption is laid out
// once per font, not at every paint.
class TimeLabel {
public:
    TimeLabel(QString text, QColor background) : text_(std::move(text)), background_(background) {}

    const QString& text() const { return text_; }
    // Shows `text`; false when it showed it already.
    bool setText(const QString& text);

    // Where the label is shown (device pixels), the font it writes in there,
    // and how far in from its left edge.
    void show(QRect shown, const QFont& font, int indent);
    QRect shown() const { return shown_; }
    const QFont& font() const { return font_; }
    int indent() const { return indent_; }

    // Paints the label if it reaches into `dirty` (device pixels).
    void paint(QPainter& painter, const QRegion& dirty) const;

private:
    QString text_;
    QColor background_;
    QRect shown_;
    QFont font_;
    int indent_ = 0;
    mutable QHash<QString, QStaticText> laidOut_;  // in `font_`
};

}  // namespace moko
