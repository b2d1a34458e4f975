// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/text/game_fonts.h"

#include "platform/qt/text/game_texts.h"
#include "platform/qt/translations/game_language.h"
#include "platform/qt/translations/player_line.h"
#include "screen/layout.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>

#include <algorithm>

#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace moko {

namespace {

constexpr int textPixels = 12;  // the buttons' and the help panel's text, when it fits
constexpr int smallestPixels = 8;
constexpr double pixelsPerPoint = 96.0 / 72.0;

// A face with no bold of its own (IPAPGothic) is drawn emboldened by Qt, but
// only below 64 pixels unless told otherwise: the label and the score would
// lose their bold from the fifth zoom up. Told before any bold font is used.
void emboldenAtEverySize()
{
    static const bool told = qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
    (void)told;
}

// Text is sized in pixels, so that the layout is the same whatever the
// screen's resolution.
QFont fontOf(const QString& face, int pixels, bool bold, bool drawsText)
{
    if (bold) emboldenAtEverySize();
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

// Whether a text of `ink` (around its origin on the baseline) and `advance`,
// written with its top-left corner at `at`, lies inside `box`.
bool fits(const QRect& ink, int advance, int ascent, QPointF at, QSize box)
{
    return at.x() + advance <= box.width() &&
           QRect(QPoint(0, 0), box).contains(ink.translated(at.toPoint() + QPoint(0, ascent)));
}

bool fits(const QFontMetrics& metrics, const QString& text, QPointF at, QSize box)
{
    return fits(metrics.boundingRect(text), metrics.horizontalAdvance(text), metrics.ascent(), at, box);
}

// The metrics a size is judged by. The fonts at zoom 1 are where every line
// is laid out, whatever the zoom shown, and are judged on the glyphs'
// outlines, unhinted: hinted, the first glyph measured at a size that small
// reads the hinter's data for the whole face (some 1.4 MiB of IPAPGothic's
// file) and hints every glyph at sizes a larger zoom never draws. Above 64
// pixels Qt draws and measures outlines anyway; between, as drawn.
QFontMetrics metricsOf(QFont font, GameFonts::Measure measure)
{
    if (measure == GameFonts::Measure::outlines) font.setHintingPreference(QFont::PreferNoHinting);
    return QFontMetrics(font);
}

// How the fonts at `zoom` are judged.
GameFonts::Measure measureAt(int zoom, GameFonts::Measure atOne)
{
    return zoom == 1 ? atOne : GameFonts::Measure::asDrawn;
}

// The largest size, from `pixels` down, at which `fitsAt` holds; the smallest
// size if none does.
template <typename FitsAt>
QFont largestFitting(const QString& face, int pixels, bool bold, bool drawsText, GameFonts::Measure measure,
                     FitsAt fitsAt)
{
    for (; pixels > smallestPixels; --pixels) {
        const QFont font = fontOf(face, pixels, bold, drawsText);
        if (fitsAt(metricsOf(font, measure))) return font;
    }
    return fontOf(face, smallestPixels, bold, drawsText);
}

// Whether every one of `items` fits. The one that did not fit at the size
// before is tried first, so that a size still too large fails at once.
template <typename Item, typename FitsOne>
auto allFit(const std::vector<Item>& items, FitsOne fitsOne)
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

// Lines of the window and of the panel, which the window cuts off at its
// edges, at `zoom`: where the lines stand `heightAtOne` pixels apart at zoom
// 1, enlarged; at zoom 1 the candidate's own height is the line height.
auto linesFit(const std::vector<GameTexts::Line>& lines, int zoom, int heightAtOne)
{
    const QSize window = QSize(layout::pixels(layout::window.width), layout::pixels(layout::window.height)) * zoom;
    return allFit(lines, [=](const QFontMetrics& m, const GameTexts::Line& line) {
        if (zoom == 1) return fits(m, line.text, line.topLeft(m.height()), window);
        // Within its band too, which the window cuts it to.
        const QPointF at = line.topLeft(heightAtOne) * zoom;
        const QSize band(window.width(), heightAtOne * zoom);
        return m.height() <= band.height() && fits(m, line.text, QPointF(at.x(), 0), band) &&
               fits(m, line.text, at, window);
    });
}
// How far a text's ink reaches left of where it is written: a pixel for
// IPAPGothic's T, whose bar starts before its origin.
int overhang(const QFontMetrics& metrics, const QString& text)
{
    return std::max(0, -metrics.boundingRect(text).left());
}

// The label writes every caption that far in from its left edge, so that no
// caption's ink is cut.
int indentOf(const QFontMetrics& metrics, const std::vector<GameTexts::Caption>& captions)
{
    int indent = 0;
    for (const auto& caption : captions) indent = std::max(indent, overhang(metrics, caption.text));
    return indent;
}

// The label's captions, from its top-left corner and its indent. The one
// that did not fit at the size before is tried first, at its own overhang.
// Shaping a caption is most of the cost: each one's ink is measured once a
// size, for its overhang and its fit alike.
auto labelFits(const std::vector<GameTexts::Caption>& captions, int zoom)
{
    return [&captions, zoom, last = std::size_t{0}](const QFontMetrics& m) mutable {
        if (captions.empty()) return true;
        std::vector<std::optional<QRect>> inks(captions.size());
        const auto inkOf = [&](std::size_t i) -> const QRect& {
            if (!inks[i]) inks[i] = m.boundingRect(captions[i].text);
            return *inks[i];
        };
        const auto overhangOf = [&](std::size_t i) { return std::max(0, -inkOf(i).left()); };
        const auto fitsAt = [&](std::size_t i, int indent) {
            return fits(inkOf(i), m.horizontalAdvance(captions[i].text), m.ascent(), QPointF(indent, 0),
                        captions[i].box * zoom);
        };
        if (!fitsAt(last, overhangOf(last))) return false;
        int indent = 0;
        for (std::size_t i = 0; i < captions.size(); ++i) indent = std::max(indent, overhangOf(i));
        for (std::size_t i = 0; i < captions.size(); ++i) {
            if (!fitsAt(i, indent)) {
                last = i;
                return false;
            }
        }
        return true;
    };
}
// A button keeps a few pixels round its caption for its frame.
auto buttonsFit(const std::vector<GameTexts::Caption>& captions, int zoom)
{
    return allFit(captions, [zoom](const QFontMetrics& m, const GameTexts::Caption& caption) {
        return fits(m, caption.text, QPointF(), caption.box * zoom - QSize(8, 4));
    });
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

// The fonts of the title's texts fitted for `zoom`; the others at their usual sizes.
GameFonts titleFontsIn(const QString& face, bool drawsText, const GameTexts& texts, int zoom,
                       GameFonts::Measure atOne)
{
    GameFonts fonts;
    fonts.face = face;
    fonts.drawsText = drawsText;
    fonts.zoom = zoom;
    fonts.measuredAtOne = atOne;
    const GameFonts::Measure measure = measureAt(zoom, atOne);
    const int labelPixels = static_cast<int>(std::lround(layout::labelFont.points * pixelsPerPoint));
    fonts.label = largestFitting(face, labelPixels * zoom, layout::labelFont.bold, drawsText, measure,
                                 labelFits(texts.labelCaptions, zoom));
    fonts.labelIndent = indentOf(metricsOf(fonts.label, measure), texts.labelCaptions);
    fonts.buttons =
        largestFitting(face, textPixels * zoom, false, drawsText, measure, buttonsFit(texts.buttonCaptions, zoom));
    fonts.panel = fontOf(face, textPixels * zoom, false, drawsText);
    fonts.score = fontOf(face, fonts.label.pixelSize(), true, drawsText);
    return fonts;
}

// The largest size from `font`'s own down whose lines can stand in a band
// `band` pixels high. Each size tried is a font engine that Qt sets up
// through fontconfig, most of a fit's cost; the face's own metrics, scaled
// without one, pass over the sizes far too tall (with two pixels to spare
// for how Qt rounds them: they differ by at most one).
int tallestFor(const QFont& font, int band)
{
    int pixels = font.pixelSize();
    QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid()) return pixels;
    for (; pixels > smallestPixels; --pixels) {
        raw.setPixelSize(pixels);
        if (qRound(raw.ascent() + raw.descent()) <= band + 2) break;
    }
    return pixels;
}

// `atOne`: the same fonts at zoom 1, whose lines the lines at `fonts.zoom` enlarge.
// The score stands beside the time label and should read as easily.
void fitScoreFont(GameFonts& fonts, const GameTexts& texts, const GameFonts& atOne)
{
    const int heightAtOne = metricsOf(atOne.score, atOne.measuredAtOne).height();
    int from = fonts.label.pixelSize();
    if (fonts.zoom > 1) from = tallestFor(fontOf(fonts.face, from, true, fonts.drawsText), heightAtOne * fonts.zoom);
    fonts.score = largestFitting(fonts.face, from, true, fonts.drawsText,
                                 measureAt(fonts.zoom, fonts.measuredAtOne),
                                 linesFit(texts.windowLines, fonts.zoom, heightAtOne));
    fonts.scoreFitted = true;
}

// The help text: many glyphs to measure, so fitted only once the help page is asked for.
void fitPanelFont(GameFonts& fonts, const GameTexts& texts, const GameFonts& atOne)
{
    const int heightAtOne = metricsOf(atOne.panel, atOne.measuredAtOne).height();
    int from = textPixels * fonts.zoom;
    if (fonts.zoom > 1) from = tallestFor(fontOf(fonts.face, from, false, fonts.drawsText), heightAtOne * fonts.zoom);
    fonts.panel = largestFitting(fonts.face, from, false, fonts.drawsText,
                                 measureAt(fonts.zoom, fonts.measuredAtOne),
                                 linesFit(texts.panelLines, fonts.zoom, heightAtOne));
    fonts.playFitted = true;
}

const GameFonts& titleFonts()
{
    static const GameFonts fonts = [] {
        const GameTexts& texts = gameTexts();
        const auto [face, drawsText] = faceFor(GameFonts::listedFaces(), texts);
        if (!drawsText) {
            const QString warning =
                gameLanguage::text("Fonts", QT_TRANSLATE_NOOP("Fonts",
                                                              "no installed font can draw the game's Japanese "
                                                              "text, so it shows as boxes; install the package "
                                                              "fonts-ipafont-gothic to read it"));
            sayToPlayer(warning);
        }
        GameFonts settled = titleFontsIn(face, drawsText, texts, 1, GameFonts::Measure::outlines);
        fitScoreFont(settled, texts, settled);
        settled.texts = std::shared_ptr<const GameTexts>(std::shared_ptr<void>(), &texts);  // kept for the whole run
        return settled;
    }();
    return fonts;
}

}  // namespace

// The layout asks for ＭＳ Ｐゴシック, which Linux desktops lack; these are
// Gothic faces of the same kind, in the Debian packages fonts-ipafont-gothic
// and fonts-noto-cjk.
QStringList GameFonts::listedFaces() { return {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")}; }

GameFonts GameFonts::resolve(const QStringList& faces, const GameTexts& texts, Measure atOne)
{
    const auto [face, drawsText] = faceFor(faces, texts);
    GameFonts fonts = titleFontsIn(face, drawsText, texts, 1, atOne);
    fitScoreFont(fonts, texts, fonts);
    fitPanelFont(fonts, texts, fonts);
    fonts.texts = std::make_shared<const GameTexts>(texts);
    return fonts;
}

GameFonts GameFonts::atZoom(int zoom) const
{
    // Fonts not settled yet stay as they are until they are.
    if (zoom == this->zoom || face.isEmpty()) return *this;
    // Each settled one keeps its texts, so no other texts take their place in the key.
    static std::map<std::tuple<const GameTexts*, QString, bool, bool, int, int, int, Measure>, GameFonts> settled;
    const auto key = std::tuple(this->texts.get(), face, scoreFitted, playFitted, zoom, score.pixelSize(),
                                panel.pixelSize(), measuredAtOne);
    if (const auto found = settled.find(key); found != settled.end()) return found->second;
    const GameTexts& texts = this->texts ? *this->texts : gameTexts();
    GameFonts fonts = titleFontsIn(face, drawsText, texts, zoom, measuredAtOne);
    if (scoreFitted) fitScoreFont(fonts, texts, *this);
    if (playFitted) fitPanelFont(fonts, texts, *this);
    fonts.texts = this->texts;
    return settled.emplace(key, fonts).first->second;
}

GameFonts GameFonts::forTheTitle(int zoom) { return titleFonts().atZoom(zoom); }

GameFonts GameFonts::forTheGame(int zoom)
{
    static const GameFonts fonts = [] {
        GameFonts settled = titleFonts();
        fitPanelFont(settled, gameTexts(), settled);
        return settled;
    }();
    return fonts.atZoom(zoom);
}

}  // namespace moko
