// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/text/game_fonts.h"

#include "platform/qt/text/game_texts.h"
#include "platform/qt/translations/game_language.h"
#include "screen/layout.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <utility>
#include <vector>

namespace moko {

namespace {

constexpr int textPixels = 12;  // the buttons' and the help panel's text, when it fits
constexpr int smallestPixels = 8;
constexpr double pixelsPerPoint = 96.0 / 72.0;

// Text is sized in pixels, so that the layout is the same whatever the
// screen's resolution.
QFont fontOf(const QString& face, int pixels, bool bold, bool drawsText)
{
    QFont font(face);
    font.setPixelSize(pixels);
    font.setBold(bold);
    // The face has every glyph: never look for another one.
    if (drawsText) font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

bool hasGlyphs(const QString& face, const QString& characters)
{
    // A face not installed under any of its names is not drawn: another
    // stands in. Its names are the ones its font file gives it: fontconfig
    // calls IPAPGothic "IPA Pゴシック" under a Japanese locale, and the font
    // database knows the face by both.
    if (!QFontDatabase::hasFamily(face)) return false;
    const QRawFont raw = QRawFont::fromFont(fontOf(face, textPixels, false, true));
    if (!raw.isValid()) return false;
    for (char32_t c : characters.toUcs4()) {
        if (!raw.supportsCharacter(c)) return false;
    }
    return true;
}

// Whether `text` written with its top-left corner at `at` lies inside `box`:
// its advance and its ink.
bool fits(const QFontMetrics& metrics, const QString& text, QPointF at, QSize box)
{
    const QRect ink = metrics.boundingRect(text).translated(at.toPoint() + QPoint(0, metrics.ascent()));
    return at.x() + metrics.horizontalAdvance(text) <= box.width() && QRect(QPoint(0, 0), box).contains(ink);
}

// The largest size, from `pixels` down, at which `fitsAt` holds; the smallest
// size if none does.
template <typename FitsAt> QFont largestFitting(const QString& face, int pixels, bool bold, bool drawsText, FitsAt fitsAt)
{
    for (; pixels > smallestPixels; --pixels) {
        const QFont font = fontOf(face, pixels, bold, drawsText);
        if (fitsAt(QFontMetrics(font))) return font;
    }
    return fontOf(face, smallestPixels, bold, drawsText);
}

// Lines of the window and of the panel, which the window cuts off at its edges.
bool lineFits(const QFontMetrics& m, const GameTexts::Line& line)
{
    const QSize window(layout::pixels(layout::window.width), layout::pixels(layout::window.height));
    return fits(m, line.text, line.topLeft(m.height()), window);
}
// A caption, from its element's top-left corner.
bool captionFits(const QFontMetrics& m, const GameTexts::Caption& caption)
{
    return fits(m, caption.text, QPointF(), caption.box);
}
// A button keeps a few pixels round its caption for its frame.
bool buttonFits(const QFontMetrics& m, const GameTexts::Caption& caption)
{
    return fits(m, caption.text, QPointF(), caption.box - QSize(8, 4));
}

// Whether every one of `items` fits. The one that did not fit at the size
// before is tried first, so that a size still too large fails at once.
template <typename Item> auto allFit(const std::vector<Item>& items, bool (*fitsOne)(const QFontMetrics&, const Item&))
{
    return [&items, fitsOne, last = std::size_t{0}](const QFontMetrics& metrics) mutable {
        if (items.empty()) return true;
        if (!fitsOne(metrics, items[last])) return false;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i != last && !fitsOne(metrics, items[i])) {
                last = i;
                return false;
            }
        }
        return true;
    };
}

// The face that draws the game's texts, and whether it has all their glyphs.
std::pair<QString, bool> faceFor(const QStringList& faces, const GameTexts& texts)
{
    const QString characters = texts.characters();
    // The font database learns the other names of each face as it reads the
    // installed fonts; before that, a face is found only under the name
    // fontconfig gives it in the player's language. Under a Japanese locale
    // that is "IPA Pゴシック", so IPAPGothic would not be found.
    QFontDatabase::families();
    for (const QString& face : faces) {
        if (QFontDatabase::hasFamily(face) && hasGlyphs(face, characters)) return {face, true};
    }
    for (const QString& face : QFontDatabase::families(QFontDatabase::Japanese)) {
        if (!faces.contains(face) && hasGlyphs(face, characters)) return {face, true};
    }
    // A translation may need no Japanese glyph at all.
    const QString fallback = QFont().family();
    return {fallback, hasGlyphs(fallback, characters)};
}

// The fonts of the title's texts fitted; the others at their usual sizes.
GameFonts titleFontsIn(const QString& face, bool drawsText, const GameTexts& texts)
{
    GameFonts fonts;
    fonts.face = face;
    fonts.drawsText = drawsText;
    const int labelPixels = static_cast<int>(std::lround(layout::labelFont.points * pixelsPerPoint));
    fonts.label = largestFitting(face, labelPixels, layout::labelFont.bold, drawsText,
                                 allFit(texts.labelCaptions, captionFits));
    fonts.buttons = largestFitting(face, textPixels, false, drawsText, allFit(texts.buttonCaptions, buttonFits));
    fonts.panel = fontOf(face, textPixels, false, drawsText);
    fonts.score = fontOf(face, fonts.label.pixelSize(), true, drawsText);
    return fonts;
}

void fitPlayFonts(GameFonts& fonts, const GameTexts& texts)
{
    // The score stands beside the time label and should read as easily.
    fonts.score = largestFitting(fonts.face, fonts.label.pixelSize(), true, fonts.drawsText,
                                 allFit(texts.windowLines, lineFits));
    fonts.panel = largestFitting(fonts.face, textPixels, false, fonts.drawsText, allFit(texts.panelLines, lineFits));
}

const GameFonts& titleFonts()
{
    static const GameFonts fonts = [] {
        const GameTexts& texts = gameTexts();
        const auto [face, drawsText] = faceFor(GameFonts::listedFaces(), texts);
        if (!drawsText) {
            const QString warning = gameLanguage::text(
                "Fonts", QT_TRANSLATE_NOOP("Fonts", "moko-peririn: no installed font can draw the game's Japanese "
                                                    "text, so it shows as boxes; install the package "
                                                    "fonts-ipafont-gothic to read it"));
            std::fputs(qPrintable(warning + QLatin1Char('\n')), stderr);
        }
        return titleFontsIn(face, drawsText, texts);
    }();
    return fonts;
}

}  // namespace

// The layout asks for ＭＳ Ｐゴシック, which Linux desktops lack; these are
// Gothic faces of the same kind, in the Debian packages fonts-ipafont-gothic
// and fonts-noto-cjk.
QStringList GameFonts::listedFaces() { return {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")}; }

GameFonts GameFonts::resolve(const QStringList& faces, const GameTexts& texts)
{
    const auto [face, drawsText] = faceFor(faces, texts);
    GameFonts fonts = titleFontsIn(face, drawsText, texts);
    fitPlayFonts(fonts, texts);
    return fonts;
}

const GameFonts& GameFonts::forTheTitle() { return titleFonts(); }

const GameFonts& GameFonts::forTheGame()
{
    static const GameFonts fonts = [] {
        GameFonts settled = titleFonts();
        fitPlayFonts(settled, gameTexts());
        return settled;
    }();
    return fonts;
}

}  // namespace moko
