// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "screen/element.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPointF>
#include <QRect>
#include <QStaticText>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QPainter;
class QRegion;

namespace moko {

// The lines written on a surface (the window or the help panel), kept so that
// they survive being covered. Each line paints its own band of background from
// its left edge to the surface's right edge, so a new score line wipes out the
// old one completely. A line hidden under a later band is forgotten.
//
// Text is measured and laid out once per distinct line: the score line is
// written every tick, mostly unchanged, and the help lines at every opening.
//
// Lines are laid out in the surface's pixels at zoom 1 and shown enlarged: at
// zoom z each line stands at z times its place, in the font fitted for z.
// Where the rules' text position on `surface` stands, in its pixels: the
// window counts in pixels, the help panel in twips.
QPointF textPositionOn(Element surface, double x, double y);

class TextLayer {
public:
    TextLayer(QColor background, int surfaceWidth) : background_(background), surfaceWidth_(surfaceWidth) {}

    void setPosition(QPointF position) { position_ = position; }

    // Writes at the text position and moves it to x = 0, one line lower.
    // Returns the area to repaint: empty when the same line stood there already.
    QRect write(const QString& text, const QFont& font);
    // For a caller that knows it is writing the same text as the last line:
    // when that line stands at the text position in `font`, only moves the
    // position on as write does and returns true; else changes nothing.
    bool writeAgain(const QFont& font);

    // The font a line written in a font at zoom 1 is shown in at the zoom.
    using FontAt = std::function<QFont(const QFont&)>;
    // Shows the lines at `factor` times their place and size, from `origin`
    // (in the device pixels the surface is painted in).
    void setZoom(int factor, QPoint origin, FontAt fontAt);

    // Paints the lines that reach into `dirty` (device pixels).
    void paint(QPainter& painter, const QRegion& dirty) const;

    struct Line {
        QString text;
        QFont font;
        QPointF at;
        QRect band;    // the background it paints
        QRect bounds;  // the ink of its text
        QStaticText layout;
        QFont shownFont;  // at the zoom, as `layout` is at zoom 1
        QStaticText shown;
    };
    const std::vector<Line>& lines() const { return lines_; }

private:
    // The measures of the last font written with; its height is asked for at
    // every line, and the font engine works it out anew each time.
    struct Measures {
        QFont font;
        QFontMetrics metrics;
        int height;
    };
    const Measures& measuresOf(const QFont& font);
    void prepareShown(Line& line) const;
    QRect shownBand(const Line& line) const;

    QColor background_;
    int surfaceWidth_;
    QPointF position_;
    std::vector<Line> lines_;
    std::optional<Measures> measures_;
    int factor_ = 1;
    QPoint origin_;
    FontAt fontAt_;
};

}  // namespace moko
