// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>

namespace moko {

struct GameTexts;

// The fonts of the game's texts, settled once: one installed face that has
// every glyph the game writes, at sizes at which every text fits where it
// goes. Nothing is left for the font system to look up when text is drawn.
struct GameFonts {
    QString face;            // the family of every font below
    bool drawsText = false;  // whether `face` has every glyph of the game's texts

    QFont buttons;        // the window's own font, which its buttons take
    QFont panel;          // the help text
    QFont label;          // the remaining time
    int labelIndent = 0;  // how far in the label writes, for ink its face sets left of a letter
    QFont score;          // the score line, as bold as the label and as large as fits

    // How the fonts at zoom 1 are judged: on the glyphs' outlines, as the
    // game does, or as drawn there, hinted, to show that both agree. Every
    // other zoom is judged as drawn.
    enum class Measure { outlines, asDrawn };

    int zoom = 1;                            // the zoom they are fitted for
    Measure measuredAtOne = Measure::outlines;
    bool scoreFitted = false;                // whether the score's is fitted too
    bool playFitted = false;                 // whether the help text's is fitted too (and the score's)
    std::shared_ptr<const GameTexts> texts;  // the texts they are fitted to, in the language they were in

    // These fonts, fitted at zoom 1, fitted again for the scene at `zoom`:
    // every box `zoom` times as large, and each line where its line at zoom 1
    // stands, enlarged, and no taller. Settled once per face and zoom.
    GameFonts atZoom(int zoom) const;

    // The Japanese Gothic faces the game is drawn in, best first.
    static QStringList listedFaces();

    // Every font, in the first of `faces` that is installed and has the
    // glyphs of `texts`; failing that, any installed Japanese face that has
    // them; failing that, the default face, with drawsText false.
    static GameFonts resolve(const QStringList& faces, const GameTexts& texts, Measure atOne = Measure::outlines);

    // The fonts of what the title and play show (the buttons, the time label
    // and the score line), settled at the first call, for the first frame, so
    // that the first START has nothing left to fit; the help text's is at its
    // usual size, not yet fitted. When no installed face can draw the game's
    // text, says so once on standard error.
    static GameFonts forTheTitle(int zoom = 1);
    // Every font of the game settled: the title's, with the help text fitted
    // as well. Both at zoom 1 unless asked for another.
    static GameFonts forTheGame(int zoom = 1);
};

}  // namespace moko
