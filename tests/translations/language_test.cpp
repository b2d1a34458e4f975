// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/game_window.h"
#include "tests/support/window_insides.h"
#include "platform/qt/text/game_texts.h"
#include "platform/qt/translations/game_language.h"
#include "platform/qt/translations/shown_text.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using moko::Element;
using moko::GameWindow;
namespace gameLanguage = moko::gameLanguage;

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { gameLanguage::use({}); }

    // As QLocale::uiLanguages gives them for LANGUAGE, LC_ALL and LANG.
    void theFirstLanguageTheGameSpeaks_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("ja_JP") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << "ja";
        QTest::newRow("C, C.UTF-8, POSIX: the game's own") << QStringList{"C"} << "";
        QTest::newRow("en_US") << QStringList{"en-US", "en-Latn-US", "en"} << "en";
        QTest::newRow("en_GB: no bare en") << QStringList{"en-GB", "en-Latn-GB"} << "en";
        QTest::newRow("de_DE: none spoken") << QStringList{"de-DE", "de-Latn-DE", "de"} << "en";
        QTest::newRow("LANGUAGE=fr:ja") << QStringList{"fr", "fr-Latn-FR", "fr-FR", "ja", "ja-Jpan-JP"} << "ja";
        QTest::newRow("LANGUAGE=de:en:ja") << QStringList{"de", "en", "ja"} << "en";
        QTest::newRow("underscores") << QStringList{"JA_jp"} << "ja";
    }
    void theFirstLanguageTheGameSpeaks()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        QCOMPARE(gameLanguage::choose(uiLanguages), chosen);
    }

    void everySpokenLanguageIsBuiltIn()
    {
        for (const QString& language : gameLanguage::spoken()) QVERIFY2(gameLanguage::use(language), qPrintable(language));
        QVERIFY(!gameLanguage::use(QStringLiteral("xx")));
    }

    // The window in English: every word translated when it is shown, the
    // game's own words as they are, and the rules still writing Japanese.
    void theWindowShowsEnglish()
    {
        QVERIFY(gameLanguage::use(QStringLiteral("en")));
        GameWindow window(moko::GameFonts::resolve(moko::GameFonts::listedFaces(), moko::collectGameTexts()));
        inside(window).setSlidePacing(false);
        const auto caption = [&](Element e) { return qobject_cast<QPushButton*>(inside(window).widget(e))->text(); };
        QCOMPARE(window.windowTitle(), QStringLiteral("Moko-Peririn"));
        QCOMPARE(caption(Element::aso), QStringLiteral("Rules"));
        QCOMPARE(caption(Element::Command1), QStringLiteral("Back"));
        QCOMPARE(caption(Element::start), QStringLiteral("START"));

        QTest::mouseClick(inside(window).widget(Element::aso), Qt::LeftButton);
        QStringList help;
        for (const auto& line : inside(window).panelText().lines()) help << line.text;
        QCOMPARE(help, (QStringList{"What to do", "Help the pig climb the tree within the time limit.", "Controls",
                                    "Press ↑, ↓, ← or → to match the sign on the right.",
                                    "Press too late and the pig slides down.", "Moko-Peririn  2026"}));
        QTest::mouseClick(inside(window).widget(Element::Command1), Qt::LeftButton);

        QTest::mouseClick(inside(window).widget(Element::start), Qt::LeftButton);
        window.tick();
        QCOMPARE(qobject_cast<QLabel*>(inside(window).widget(Element::Label1))->text(), QStringLiteral("Left 50"));
        QCOMPARE(inside(window).text().lines().front().text, QStringLiteral("SCORE 0"));
        for (const char* own : {"START", "SCORE 10", "GAME OVER", "CONGRATURATION!!"}) {
            QCOMPARE(moko::shownText(own), QString::fromUtf8(own));
        }
    }

    // Japanese, chosen or the game's own, shows exactly what the rules write.
    void japaneseIsTheRulesOwnText()
    {
        for (const QString& language : {QString(), QStringLiteral("ja")}) {
            QVERIFY(gameLanguage::use(language));
            for (const char* text : {"遊び方", "戻る", "残り 50", "残り 0", "もこ-ぺりりん", "内容",
                                     "「↑」「↓」「←」「→」を右の表示にあわせて押す。", "もこ-ぺりりん  2026"}) {
                QCOMPARE(moko::shownText(text), QString::fromUtf8(text));
            }
        }
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
