// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/game_window.h"
#include "platform/qt/text/game_texts.h"
#include "platform/qt/translations/game_language.h"
#include "platform/qt/translations/shown_text.h"
#include "tests/support/window_insides.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

using moko::Element;
using moko::GameWindow;
namespace gameLanguage = moko::gameLanguage;

// Follows the language from the environment's variables to the words on screen: which languages
// the player asks for, which of them the game picks, and what the window, shownText() and Qt's
// standard buttons then say. The language in use is state shared by the whole program, so tests
// choose it before they build a widget or ask for a text, and it is reset after each of them.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each data row as well, and after a failed one, so no test inherits another's
    // language.
    void cleanup() { gameLanguage::use({}); }

    // The player's languages as the locale's variables name them.
    void theFirstLanguageTheGameSpeaks_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("ja_JP") << QStringList{"ja_JP.UTF-8"} << "ja";
        // An empty result means the game's own language with nothing chosen, which is not the same
        // answer as "ja".
        QTest::newRow("none set: the game's own") << QStringList{} << "";
        // The C and POSIX locales name no language, so they give the game's own and not the
        // English fallback.
        QTest::newRow("C") << QStringList{"C"} << "";
        QTest::newRow("C.UTF-8") << QStringList{"C.UTF-8"} << "";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << "";
        QTest::newRow("en_US") << QStringList{"en_US.UTF-8"} << "en";
        QTest::newRow("en-GB") << QStringList{"en-GB"} << "en";
        // A language was asked for but the game does not speak it, so English is taken; the same
        // holds for names that are no language at all.
        QTest::newRow("de_DE: none spoken") << QStringList{"de_DE.UTF-8"} << "en";
        QTest::newRow("xx_YY: unknown") << QStringList{"xx_YY.UTF-8"} << "en";
        QTest::newRow("zz_ZZ.BOGUS") << QStringList{"zz_ZZ.BOGUS"} << "en";
        QTest::newRow("de@euro") << QStringList{"de_DE@euro"} << "en";
        // What follows the @ plays no part in the choice, and neither does the country.
        QTest::newRow("ja@modifier") << QStringList{"ja_JP@kana"} << "ja";
        // The whole list is searched before English is used as a fallback: fr is passed over and
        // ja is found second.
        QTest::newRow("LANGUAGE=fr:ja") << QStringList{"fr", "ja", "fr_FR.UTF-8"} << "ja";
        // Here en wins by its place in the list, ahead of ja, and not as the fallback.
        QTest::newRow("LANGUAGE=de:en:ja") << QStringList{"de", "en", "ja", "de_DE.UTF-8"} << "en";
        QTest::newRow("upper case") << QStringList{"JA_jp"} << "ja";
    }
    void theFirstLanguageTheGameSpeaks()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        QCOMPARE(gameLanguage::choose(languages), chosen);
    }

    // LANGUAGE first, then the first locale variable set; LANGUAGE counts
    // for nothing under the C locale, as with the desktop's other programs.
    void theLanguagesFromTheLocalesVariables_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("nothing") << QStringList{} << QStringList{};
        QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"de_DE.UTF-8"};
        QTest::newRow("LC_ALL over LANG")
            << QStringList{"LANG=ja_JP.UTF-8", "LC_ALL=zz_ZZ.BOGUS"} << QStringList{"zz_ZZ.BOGUS"};
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LANG=ja_JP.UTF-8", "LC_MESSAGES=en_GB.UTF-8"} << QStringList{"en_GB.UTF-8"};
        // The empty entry between the two colons is dropped, and the locale's own value follows
        // the entries of LANGUAGE.
        QTest::newRow("LANGUAGE first") << QStringList{"LANG=fr_FR.UTF-8", "LANGUAGE=fr::ja"}
                                        << QStringList{"fr", "ja", "fr_FR.UTF-8"};
        QTest::newRow("LANGUAGE under C") << QStringList{"LANG=C.UTF-8", "LANGUAGE=en"} << QStringList{};
        // With no locale variable set the result is as under C: LANGUAGE by itself yields nothing.
        QTest::newRow("LANGUAGE alone") << QStringList{"LANGUAGE=en"} << QStringList{};
    }
    void theLanguagesFromTheLocalesVariables()
    {
        QFETCH(QStringList, settings);
        QFETCH(QStringList, languages);
        const char* variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
        std::vector<std::pair<const char*, QByteArray>> before;
        // The variables of the machine running the test are saved and cleared first, so a row sees
        // just what it sets itself.
        for (const char* variable : variables) {
            before.emplace_back(variable, qgetenv(variable));
            qunsetenv(variable);
        }
        for (const QString& setting : settings) {
            // Splits at the first equals sign: section 0 is the name and all from section 1 on is
            // the value.
            qputenv(qPrintable(setting.section(QLatin1Char('='), 0, 0)), setting.section(QLatin1Char('='), 1).toUtf8());
        }
        // Taken here but compared after the variables are restored, because a failing QCOMPARE
        // returns at once and would leave the changed environment to later tests.
        const QStringList found = gameLanguage::playersLanguages();
        for (const auto& [variable, value] : before) {
            // qgetenv() gives a null array for a variable that was not set. It is removed again,
            // since setting it to empty would not be the same state.
            if (value.isNull()) {
                qunsetenv(variable);
            } else {
                qputenv(variable, value);
            }
        }
        QCOMPARE(found, languages);
    }

    void everySpokenLanguageIsBuiltIn()
    {
        // use() reports whether the language could be put in use, so a translation left out of the
        // build fails here under its own name.
        for (const QString& language : gameLanguage::spoken())
            QVERIFY2(gameLanguage::use(language), qPrintable(language));
        QVERIFY(!gameLanguage::use(QStringLiteral("xx")));
    }

    // The window in English: every word translated when it is shown, the
    // game's own words as they are, and the rules still writing Japanese.
    void theWindowShowsEnglish()
    {
        // Comes before the window is built, as the title and captions are checked straight after
        // its construction.
        QVERIFY(gameLanguage::use(QStringLiteral("en")));
        GameWindow window(moko::GameFonts::resolve(moko::GameFonts::listedFaces(), moko::collectGameTexts()));
        // Slides then take no time, so the help panel can be read right after the click that opens
        // it.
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
        // The rules write this label in Japanese, and the translation keeps the number: "残り 50" is
        // shown as "Time 50".
        QCOMPARE(inside(window).timeLabel().text(), QStringLiteral("Time 50"));
        QCOMPARE(inside(window).text().lines().front().text, QStringLiteral("SCORE 0"));
        // These words are in Latin letters already and must come through unchanged in English, the
        // spelling of the last one included.
        for (const char* own : {"START", "SCORE 10", "GAME OVER", "CONGRATURATION!!"}) {
            QCOMPARE(moko::shownText(own), QString::fromUtf8(own));
        }
    }

    // Japanese, chosen or the game's own, shows exactly what the rules write.
    void japaneseIsTheRulesOwnText()
    {
        // The empty string and "ja" are separate choices and both must be accepted; the texts have
        // to be the same under either.
        for (const QString& language : {QString(), QStringLiteral("ja")}) {
            QVERIFY(gameLanguage::use(language));
            for (const char* text : {"遊び方", "戻る", "残り 50", "残り 0", "もこ-ぺりりん", "内容",
                                     "「↑」「↓」「←」「→」を右の表示にあわせて押す。", "もこ-ぺりりん  2026"}) {
                QCOMPARE(moko::shownText(text), QString::fromUtf8(text));
            }
        }
    }
    // The standard buttons of the game's windows (Close, OK, Cancel...) are
    // Qt's words: in the windows' language, the game's own Japanese too.
    void standardButtonsSpeakTheWindowsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        // The order is that of the kinds array in the test below, as the texts are compared place
        // by place.
        const QStringList japanese{"閉じる", "OK", "キャンセル", "はい(&Y)", "いいえ(&N)", "デフォルトに戻す"};
        QTest::newRow("the game's own") << QString() << japanese;
        QTest::newRow("ja") << QStringLiteral("ja") << japanese;
        QTest::newRow("en") << QStringLiteral("en")
                            << QStringList{"Close", "OK", "Cancel", "&Yes", "&No", "Restore Defaults"};
    }
    void standardButtonsSpeakTheWindowsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        // Has to come before the buttons are added, since their texts are read as soon as each is
        // made.
        QVERIFY(gameLanguage::use(language));
        const QDialogButtonBox::StandardButton kinds[] = {QDialogButtonBox::Close, QDialogButtonBox::Ok,
                                                          QDialogButtonBox::Cancel, QDialogButtonBox::Yes,
                                                          QDialogButtonBox::No, QDialogButtonBox::RestoreDefaults};
        QDialogButtonBox box;
        QStringList shown;
        // The box may arrange its buttons in the platform's order, so the texts are gathered from
        // each button as it is added.
        for (const auto kind : kinds) shown << box.addButton(kind)->text();
        QCOMPARE(shown, texts);
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
