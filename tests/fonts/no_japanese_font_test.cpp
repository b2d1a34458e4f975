// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/game_window.h"
#include "platform/qt/text/game_fonts.h"
#include "platform/qt/text/game_texts.h"
#include "platform/qt/translations/game_language.h"
#include "tests/support/window_insides.h"

#include <QFontDatabase>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

using moko::Element;
using moko::GameFonts;
using moko::GameWindow;

// Run with a font configuration that offers no Japanese face.
class NoJapaneseFontTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before the tests, and a skip here skips all of them: with a Japanese face
    // installed, nothing below is checked.
    void initTestCase()
    {
        if (!QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) {
            QSKIP("a Japanese face is installed after all: run with FONTCONFIG_FILE naming no Japanese face");
        }
    }

    void thePlayerIsToldOnceWhatToInstallAndTheGameRuns()
    {
        // Standard error is redirected at the descriptor, so text is caught whichever layer writes
        // it. The flush first sends out what was buffered earlier, keeping it out of the capture.
        QTemporaryFile errors;
        QVERIFY(errors.open());
        std::fflush(stderr);
        const int saved = dup(STDERR_FILENO);
        dup2(errors.handle(), STDERR_FILENO);
        {
            // Two windows, because a notice given per window would then be printed twice and fail
            // the count of one below.
            GameWindow first;
            GameWindow second;
            second.show();
            QVERIFY(QTest::qWaitForWindowExposed(&second));
            QTest::mouseClick(inside(second).widget(Element::start), Qt::LeftButton);
            second.tick();
            // The clock starts at 51 and loses 0.05 a tick, so after one tick 50.95 remains and
            // the label reads 50.
            QCOMPARE(inside(second).timeLabel().text(), QStringLiteral("残り 50"));
        }
        // Flushed while the descriptor still points at the file; later, buffered text would go to
        // the real standard error and be missed.
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);

        QVERIFY(errors.seek(0));  // the offset is shared with the stream that wrote
        const QString said = QString::fromLocal8Bit(errors.readAll());
        const QStringList lines = said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QStringList aboutFonts = lines.filter(QStringLiteral("fonts-ipafont-gothic"));
        QVERIFY2(aboutFonts.size() == 1, qPrintable(said));
        QVERIFY(aboutFonts.front().startsWith(QStringLiteral("moko-peririn: ")));
        QVERIFY(!GameFonts::forTheGame().drawsText);
    }

    // English needs no Japanese face: the default face draws every English
    // text, and every text fits.
    void englishNeedsNoJapaneseFace()
    {
        QVERIFY(moko::gameLanguage::use(QStringLiteral("en")));
        // Collected after the language is chosen, so the faces are judged by the English texts.
        const moko::GameTexts texts = moko::collectGameTexts();
        const GameFonts fonts = GameFonts::resolve(GameFonts::listedFaces(), texts);
        QVERIFY2(fonts.drawsText, qPrintable(fonts.face));
        GameWindow window(fonts);
        inside(window).setSlidePacing(false);
        QTest::mouseClick(inside(window).widget(Element::aso), Qt::LeftButton);
        // The count comes first: with an empty panel the loop below would check nothing and pass.
        QCOMPARE(inside(window).panelText().lines().size(), texts.panelLines.size());
        for (const auto& line : inside(window).panelText().lines()) {
            QVERIFY2(line.bounds.right() < inside(window).widget(Element::Picture1)->width(), qPrintable(line.text));
        }
        moko::gameLanguage::use({});
    }
};

QTEST_MAIN(NoJapaneseFontTest)
#include "no_japanese_font_test.moc"
