// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/translations/shown_text.h"

#include "platform/qt/translations/game_language.h"

#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace moko {

namespace {

QString qstring(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// Every text the rules and the layout table show that a player reads as
// words, as they write it, so that lupdate finds them here. The score line,
// "START", "GAME OVER" and "CONGRATURATION!!" are the game's own words in
// every language and are not among them.
struct Marked {
    const char* context;
    const char* source;
};
constexpr Marked marked[] = {
    // The buttons.
    {"Buttons", QT_TRANSLATE_NOOP("Buttons", "遊び方")},
    {"Buttons", QT_TRANSLATE_NOOP("Buttons", "戻る")},
    // The window's title: the game's name.
    {"Window", QT_TRANSLATE_NOOP("Window", "もこ-ぺりりん")},
    // The help panel, line by line.
    {"Help", QT_TRANSLATE_NOOP("Help", "内容")},
    {"Help", QT_TRANSLATE_NOOP("Help", "制限時間内にぶたさんを木に登らせて下さい。")},
    {"Help", QT_TRANSLATE_NOOP("Help", "操作方法")},
    {"Help", QT_TRANSLATE_NOOP("Help", "「↑」「↓」「←」「→」を右の表示にあわせて押す。")},
    {"Help", QT_TRANSLATE_NOOP("Help", "押すタイミングが遅いとずり落ちます。")},
    {"Help", QT_TRANSLATE_NOOP("Help", "もこ-ぺりりん  2026")},
};

// The time label: the word, then the seconds left.
const char* const timeLeft = QT_TRANSLATE_NOOP("Label", "残り %1");
constexpr std::string_view timeLeftWord = "残り";

}  // namespace

QString shownText(std::string_view rulesText)
{
    if (rulesText.starts_with(timeLeftWord)) {
        const QString seconds = qstring(rulesText.substr(timeLeftWord.size())).trimmed();
        return gameLanguage::text("Label", timeLeft).arg(seconds);
    }
    const auto found = std::ranges::find_if(marked, [&](const Marked& m) { return rulesText == m.source; });
    if (found == std::end(marked)) return qstring(rulesText);
    return gameLanguage::text(found->context, found->source);
}

}  // namespace moko
