// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QSize>
#include <QString>

#include <vector>

namespace moko {

// Every text the game puts on screen, grouped by where it goes, so that the
// fonts can be checked against it: the rules' own lines and captions, found
// by playing the rules once on a surface that only listens, and the buttons'
// captions from the layout table, each as shown in the player's language.
struct GameTexts {
    struct Line {
        QString text;
        QPointF at;  // the text position last set, in pixels of its surface
        int row;     // lines written since then: the line stands at x = 0, `row` text heights below `at`

        // Its top-left corner, with lines `lineHeight` pixels apart.
        QPointF topLeft(int lineHeight) const { return row == 0 ? at : QPointF(0, at.y() + row * lineHeight); }
    };
    struct Caption {
        QString text;
        QSize box;  // the element's size in pixels
    };
    std::vector<Line> windowLines;       // the score line, at every score there can be
    std::vector<Line> panelLines;        // the help text
    std::vector<Caption> labelCaptions;  // the remaining time, at every value it shows
    std::vector<Caption> buttonCaptions;

    // Every character of every text, once each.
    QString characters() const;
};

// The texts in the language in use now.
GameTexts collectGameTexts();
// The texts in the language in use when first asked, kept: the game's
// language is chosen before its window is made, and stays.
const GameTexts& gameTexts();

}  // namespace moko
