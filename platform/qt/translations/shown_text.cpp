// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/translations/shown_text.h"

#include "platform/qt/translations/game_language.h"

#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string>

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

QString translated(std::string_view rulesText)
{
    if (rulesText.starts_with(timeLeftWord)) {
        const QString seconds = qstring(rulesText.substr(timeLeftWord.size())).trimmed();
        return gameLanguage::text("Label", timeLeft).arg(seconds);
    }
    const auto found = std::ranges::find_if(marked, [&](const Marked& m) { return rulesText == m.source; });
    if (found == std::end(marked)) return qstring(rulesText);
    return gameLanguage::text(found->context, found->source);
}

}  // namespace

QString shownText(std::string_view rulesText)
{
    // The rules write the time left and the score every tick, from a few
    // dozen texts: each is translated once per language and kept.
    static std::map<std::string, QString, std::less<>> shown;
    static int language = -1;
    constexpr std::size_t enough = 256;  // far more than the rules write; a bound all the same
    if (language != gameLanguage::changes() || shown.size() >= enough) {
        shown.clear();
        language = gameLanguage::changes();
    }
    if (const auto found = shown.find(rulesText); found != shown.end()) return found->second;
    return shown.emplace(std::string(rulesText), translated(rulesText)).first->second;
}

bool ShownBefore::again(std::string_view rulesText)
{
    const int language = gameLanguage::changes();
    if (language == language_ && rulesText == text_) return true;
    language_ = language;
    text_.assign(rulesText);
    return false;
}

}  // namespace moko
