// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

namespace moko {

// The lines written on a surface (the window or the help panel), kept so that
// they survive being covered. Each line paints its own band of background from
// its left edge to the surface's right edge, so a new score line wipes out the
// old one completely. A line hidden under a later band is forgotten.
class TextLayer {
public:
    TextLayer(QColor background, int surfaceWidth) : background_(background), surfaceWidth_(surfaceWidth) {}

    void setPosition(QPointF position) { position_ = position; }
    QPointF position() const { return position_; }

    // Writes at the text position and moves it to x = 0, one line lower.
    // Returns the area to repaint: empty when the same line stood there already.
    QRect write(const QString& text, const QFont& font);

    void paint(QPainter& painter) const;

    struct Line {
        QString text;
        QFont font;
        QPointF at;
        int ascent;    // from the top of the line to its baseline
        QRect band;    // the background it paints
        QRect bounds;  // the ink of its text
    };
    const std::vector<Line>& lines() const { return lines_; }

private:
    QColor background_;
    int surfaceWidth_;
    QPointF position_;
    std::vector<Line> lines_;
};

}  // namespace moko
