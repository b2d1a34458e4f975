// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/game_window.h"
#include "platform/qt/text/game_fonts.h"
#include "platform/qt/text/game_texts.h"
#include "platform/qt/translations/game_language.h"
#include "tests/support/window_insides.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QtTest>

using moko::Element;
using moko::GameFonts;
using moko::GameWindow;

namespace {

const QRect windowArea(0, 0, 261, 275);

// Whether `font` is drawn in `face`, whichever of its names the font
// database gives it under the locale (IPAPGothic is "IPA Pゴシック" under a
// Japanese one).
bool drawnIn(const QFont& font, const QString& face)
{
    QFont asked(face);
    asked.setStyleStrategy(QFont::NoFontMerging);
    return QFontDatabase::hasFamily(face) && QFontInfo(font).family() == QFontInfo(asked).family();
}

// Every face with every language the game speaks, the game's own first.
void facesAndLanguages()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("language");
    for (const QString& face : GameFonts::listedFaces()) {
        for (const QString& language : moko::gameLanguage::spoken()) {
            QTest::addRow("%s %s", qPrintable(face), qPrintable(language)) << face << language;
        }
    }
}

void facesLanguagesAndZooms()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("zoom");
    for (const QString& face : GameFonts::listedFaces()) {
        for (const QString& language : moko::gameLanguage::spoken()) {
            for (int zoom : {1, 2, 3, 4, 5, 7}) {
                QTest::addRow("%s %s at %d", qPrintable(face), qPrintable(language), zoom) << face << language << zoom;
            }
        }
    }
}

// Where a line's ink lands on its surface, from the metrics of its font.
QRect ink(const QString& text, const QFont& font, QPointF topLeft)
{
    const QFontMetrics metrics(font);
    return metrics.boundingRect(text).translated(topLeft.toPoint() + QPoint(0, metrics.ascent()));
}

}  // namespace

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { moko::gameLanguage::use({}); }

    // First, before anything else asks the font database: under a Japanese
    // locale the database knows IPAPGothic as "IPA Pゴシック" until it has
    // read every installed font.
    void theFirstLookFindsTheFirstListedFace()
    {
        const QString chosen = GameFonts::forTheTitle().face;
        const QString first = GameFonts::listedFaces().front();
        if (!QFontDatabase::hasFamily(first)) QSKIP(qPrintable(first + " is not installed here"));
        QCOMPARE(chosen, first);
    }

    void eachListedFaceFitsEveryText_data() { facesLanguagesAndZooms(); }
    // Played on the real window, in each language and at each zoom: the help
    // panel, the highest score, the longest time, and the buttons' captions. A
    // line at a zoom is drawn where its line at zoom 1 stands, enlarged, and
    // must stay within its enlarged band.
    void eachListedFaceFitsEveryText()
    {
        QFETCH(QString, face);
        QFETCH(QString, language);
        QFETCH(int, zoom);
        if (!QFontDatabase::hasFamily(face)) QSKIP(qPrintable(face + " is not installed here"));
        QVERIFY(moko::gameLanguage::use(language));
        const moko::GameTexts texts = moko::collectGameTexts();
        const GameFonts fonts = GameFonts::resolve({face}, texts);
        QCOMPARE(fonts.face, face);
        QVERIFY(fonts.drawsText);
        for (const QFont& font : {fonts.buttons, fonts.panel, fonts.label, fonts.score}) {
            QVERIFY2(drawnIn(font, face), qPrintable(QFontInfo(font).family()));
        }

        GameWindow window(fonts);
        inside(window).setSlidePacing(false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(windowArea.size() * zoom);
        QTRY_COMPARE(window.size(), windowArea.size() * zoom);
        const auto fitsAtZoom = [zoom](const moko::TextLayer::Line& line) {
            if (zoom == 1) return windowArea.contains(ink(line.text, line.font, line.at));
            const QRect band(line.band.topLeft() * zoom, line.band.size() * zoom);
            const QRect shown = ink(line.text, line.shownFont, line.at * zoom);
            return QRect(QPoint(), windowArea.size() * zoom).contains(shown) && band.contains(shown) &&
                   line.at.x() * zoom + QFontMetrics(line.shownFont).horizontalAdvance(line.text) <= band.right() + 1;
        };

        QTest::mouseClick(inside(window).widget(Element::aso), Qt::LeftButton);
        QCOMPARE(inside(window).panelText().lines().size(), texts.panelLines.size());
        for (const auto& line : inside(window).panelText().lines()) {
            QVERIFY2(line.bounds.right() < windowArea.width(), qPrintable(line.text));
            QVERIFY2(fitsAtZoom(line), qPrintable(line.text));
        }
        QTest::mouseClick(inside(window).widget(Element::Command1), Qt::LeftButton);

        inside(window).form().score = 10;
        window.tick();
        const auto& score = inside(window).text().lines().front();
        QCOMPARE(score.text, QStringLiteral("SCORE 10"));
        QVERIFY(score.bounds.right() < windowArea.width());
        QVERIFY(fitsAtZoom(score));

        const moko::TimeLabel& label = inside(window).timeLabel();
        const QRect box(QPoint(), label.shown().size());
        for (const auto& caption : texts.labelCaptions) {
            QVERIFY2(label.indent() + QFontMetrics(label.font()).horizontalAdvance(caption.text) <= box.width(),
                     qPrintable(caption.text));
            QVERIFY2(box.contains(ink(caption.text, label.font(), QPointF(label.indent(), 0))),
                     qPrintable(caption.text));
        }

        for (Element element : {Element::start, Element::aso, Element::Command1}) {
            auto* button = qobject_cast<QPushButton*>(inside(window).widget(element));
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const int width = button->fontMetrics().horizontalAdvance(button->text());
            QVERIFY2(width <= contents.width(), qPrintable(button->text()));
        }
    }

    // The score line beside the time label: bold, nearly as tall, and it still
    // fits (above).
    void theScoreReadsLikeTheTimeLabel_data() { facesAndLanguages(); }
    void theScoreReadsLikeTheTimeLabel()
    {
        QFETCH(QString, face);
        QFETCH(QString, language);
        if (!QFontDatabase::hasFamily(face)) QSKIP(qPrintable(face + " is not installed here"));
        QVERIFY(moko::gameLanguage::use(language));
        const GameFonts fonts = GameFonts::resolve({face}, moko::collectGameTexts());
        QVERIFY(fonts.score.bold());
        QVERIFY(fonts.label.bold());
        const int scoreCaps = QFontMetrics(fonts.score).capHeight();
        const int labelCaps = QFontMetrics(fonts.label).capHeight();
        QVERIFY2(scoreCaps * 5 >= labelCaps * 4,
                 qPrintable(QStringLiteral("capitals %1 px against %2 px").arg(scoreCaps).arg(labelCaps)));
    }

    // The label and the score line are as bold at every zoom, the largest
    // too: a face with no bold of its own is emboldened at every size.
    void theBoldHoldsAtEveryZoom_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("zoom");
        for (const QString& face : GameFonts::listedFaces()) {
            for (int zoom : {1, 4, 5, 7}) QTest::addRow("%s at %d", qPrintable(face), zoom) << face << zoom;
        }
    }
    void theBoldHoldsAtEveryZoom()
    {
        QFETCH(QString, face);
        QFETCH(int, zoom);
        if (!QFontDatabase::hasFamily(face)) QSKIP(qPrintable(face + " is not installed here"));
        const GameFonts fonts = GameFonts::resolve({face}, moko::gameTexts()).atZoom(zoom);
        const auto inkOf = [](QFont font, const QString& text) {
            const QFontMetrics metrics(font);
            QImage image(metrics.horizontalAdvance(text) + metrics.height(), metrics.height() * 2,
                         QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QPoint(metrics.height() / 2, metrics.height()), text);
            painter.end();
            qint64 ink = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) ink += 255 - qGray(image.pixel(x, y));
            }
            return ink;
        };
        for (const auto& [font, text] :
             {std::pair{fonts.label, QStringLiteral("残り 50")}, std::pair{fonts.score, QStringLiteral("SCORE 10")}}) {
            QFont regular = font;
            regular.setBold(false);
            const double ratio = double(inkOf(font, text)) / double(inkOf(regular, text));
            QVERIFY2(ratio > 1.2, qPrintable(QStringLiteral("%1 at %2 px: %3 times the ink of regular")
                                                 .arg(text)
                                                 .arg(font.pixelSize())
                                                 .arg(ratio)));
        }
    }

    void aFaceIsUsedOnlyWithTheGlyphs_data()
    {
        QTest::addColumn<QStringList>("faces");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("not installed") << QStringList{"No Such Gothic", "IPAPGothic"} << "IPAPGothic";
        QTest::newRow("no kana") << QStringList{"DejaVu Sans", "IPAPGothic"} << "IPAPGothic";
        QTest::newRow("second choice") << QStringList{"No Such Gothic", "Noto Sans CJK JP"} << "Noto Sans CJK JP";
    }
    void aFaceIsUsedOnlyWithTheGlyphs()
    {
        QFETCH(QStringList, faces);
        QFETCH(QString, chosen);
        for (const QString& face : faces) {
            if (face == faces.front()) continue;  // the face that is not there, or lacks the glyphs
            if (!QFontDatabase::hasFamily(face)) QSKIP(qPrintable(face + " is not installed here"));
        }
        QCOMPARE(GameFonts::resolve(faces, moko::gameTexts()).face, chosen);
    }

    // The fonts at zoom 1, where every line is laid out, are judged on the
    // glyphs' outlines: they are the very fonts that fit as drawn there.
    void theOutlinesGiveTheDrawnSizes_data() { facesAndLanguages(); }
    void theOutlinesGiveTheDrawnSizes()
    {
        QFETCH(QString, face);
        QFETCH(QString, language);
        if (!QFontDatabase::hasFamily(face)) QSKIP(qPrintable(face + " is not installed here"));
        QVERIFY(moko::gameLanguage::use(language));
        const moko::GameTexts texts = moko::collectGameTexts();
        const GameFonts outlines = GameFonts::resolve({face}, texts);
        const GameFonts drawn = GameFonts::resolve({face}, texts, GameFonts::Measure::asDrawn);
        QCOMPARE(outlines.label, drawn.label);
        QCOMPARE(outlines.labelIndent, drawn.labelIndent);
        QCOMPARE(outlines.buttons, drawn.buttons);
        QCOMPARE(outlines.score, drawn.score);
        QCOMPARE(outlines.panel, drawn.panel);
    }

    // The first frame is drawn in the title's fonts and the others come
    // after it: together they are the fonts settled all at once.
    void theTitleFontsAndTheRestAreTheWhole()
    {
        const GameFonts whole = GameFonts::resolve(GameFonts::listedFaces(), moko::gameTexts());
        const GameFonts& title = GameFonts::forTheTitle();
        const GameFonts& game = GameFonts::forTheGame();
        QCOMPARE(title.face, whole.face);
        QCOMPARE(title.buttons, whole.buttons);
        QCOMPARE(title.label, whole.label);
        QCOMPARE(game.face, whole.face);
        for (const auto& [mine, wanted] : {std::pair{game.buttons, whole.buttons}, std::pair{game.label, whole.label},
                                           std::pair{game.panel, whole.panel}, std::pair{game.score, whole.score}}) {
            QCOMPARE(mine, wanted);
        }
    }

    // The rules write these; the fonts are measured against them.
    void theTextsAreTheRulesOwn()
    {
        const auto& texts = moko::gameTexts();
        QCOMPARE(texts.panelLines.size(), std::size_t(6));
        QCOMPARE(texts.panelLines[3].text, QStringLiteral("「↑」「↓」「←」「→」を右の表示にあわせて押す。"));
        QCOMPARE(texts.panelLines[3].topLeft(10), QPointF(0, 1000.0 / 15 + 10));  // one line under its heading
        QCOMPARE(texts.windowLines.size(), std::size_t(11));
        QCOMPARE(texts.windowLines.back().text, QStringLiteral("SCORE 10"));
        QCOMPARE(texts.windowLines.back().at, QPointF(180, 0));
        const auto labelShows = [&](const QString& text) {
            return std::ranges::any_of(texts.labelCaptions, [&](const auto& caption) { return caption.text == text; });
        };
        QVERIFY(labelShows(QStringLiteral("残り 50")));
        QVERIFY(labelShows(QStringLiteral("残り 0")));
        QCOMPARE(texts.buttonCaptions.size(), std::size_t(3));
    }
};

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
