// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace moko {

// The language the game speaks to the player: its own Japanese, or one of
// its translations (platform/qt/translations/ts), chosen from the player's
// languages as the desktop orders them.
namespace gameLanguage {

// The languages the game speaks, its own first.
QStringList spoken();

// The player's languages, best first, as the locale's variables name them:
// LANGUAGE's list, then the first of LC_ALL, LC_MESSAGES and LANG that is
// set. None for the C and POSIX locales, nor when none is set.
QStringList playersLanguages();

// The language for a player whose languages are `languages` (locale names
// such as "ja_JP.UTF-8" or "en", best first): the first the game speaks;
// English when it speaks none of them, known or not; an empty string, the
// game's own texts untranslated, for none or for the C and POSIX locales,
// which name no language.
QString choose(const QStringList& languages);

// Loads the translations of `language` (the game's own and Qt's), and puts
// them on the application, for its windows, when there is one. An empty `language` is the
// game's own texts. Returns false when the game has no such translation.
bool use(const QString& language);

// The player's language, chosen from the locale and loaded. Called before
// the command line is answered, so that its help speaks the same language.
void useThePlayersLanguage();

// Where the application's words are read: in the game's windows, or on the
// terminal (the command line's answer). Untranslated, the windows speak the
// game's own Japanese and the terminal English, and Qt's words (a window's
// Close, the command line's "Usage:") follow them.
enum class Among { Windows, Terminal };

// Puts the loaded translations on the application object: to be called once
// it exists (the command line is answered before it does).
void installOnTheApplication(Among among);

// `source` (marked with QT_TRANSLATE_NOOP in `context`) in the language in
// use, with or without an application object.
QString text(const char* context, const char* source);

// Counts the changes of language, so that what was translated in an earlier
// one can be told apart.
int changes();

}  // namespace gameLanguage

}  // namespace moko
