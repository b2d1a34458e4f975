// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/translations/game_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace moko::gameLanguage {

namespace {

// Built from ts/moko-peririn_*.ts and compiled into the program.
const QString translations = QStringLiteral(":/i18n");

struct Loaded {
    std::unique_ptr<QTranslator> game;  // the game's own texts
    std::unique_ptr<QTranslator> qt;    // Qt's: the windows' standard buttons, the command line's words
    // Untranslated, the game's windows speak its own Japanese and its terminal
    // lines English: Qt's words then go to the windows alone.
    bool qtOnTheTerminal = true;
};

Loaded& loaded()
{
    static Loaded current;
    return current;
}

int changed = 0;

// The language part of a locale name such as "ja_JP.UTF-8", "en-GB",
// "de_DE@euro" or "de-Latn-DE".
QString languageOf(const QString& name)
{
    qsizetype end = 0;
    while (end < name.size() && !QStringLiteral("_-.@").contains(name[end])) ++end;
    return name.left(end).toLower();
}

// The C and POSIX locales, with or without a character set: no language.
bool namesNoLanguage(const QString& name)
{
    const QString language = languageOf(name);
    return language == QLatin1String("c") || language == QLatin1String("posix");
}

}  // namespace

QStringList spoken() { return {QStringLiteral("ja"), QStringLiteral("en")}; }

QStringList playersLanguages()
{
    // Read as gettext reads them, so that the game speaks as the desktop's
    // other programs do; Qt would take a locale it does not know for C.
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty()) break;
    }
    if (locale.isEmpty() || namesNoLanguage(locale)) return {};
    QStringList languages = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    languages << locale;
    return languages;
}

QString choose(const QStringList& languages)
{
    const QStringList ours = spoken();
    for (const QString& name : languages) {
        if (namesNoLanguage(name)) return {};
        const QString language = languageOf(name);
        if (ours.contains(language)) return language;
    }
    return languages.isEmpty() ? QString() : QStringLiteral("en");
}

bool use(const QString& language)
{
    Loaded& current = loaded();
    if (QCoreApplication::instance()) {
        for (const auto& translator : {current.game.get(), current.qt.get()}) {
            if (translator) QCoreApplication::removeTranslator(translator);
        }
    }
    current = {};
    ++changed;
    if (!language.isEmpty()) {
        auto game = std::make_unique<QTranslator>();
        if (!game->load(QStringLiteral("moko-peririn_") + language, translations)) return false;
        current.game = std::move(game);
    }
    // Qt has no translation of its own into English, its source language.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + (language.isEmpty() ? spoken().front() : language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        current.qt = std::move(qt);
        current.qtOnTheTerminal = !language.isEmpty();
    }
    installOnTheApplication(Among::Windows);
    return true;
}

void useThePlayersLanguage() { use(choose(playersLanguages())); }

void installOnTheApplication(Among among)
{
    if (!QCoreApplication::instance()) return;
    Loaded& current = loaded();
    if (current.qt && (among == Among::Windows || current.qtOnTheTerminal))
        QCoreApplication::installTranslator(current.qt.get());
    if (current.game) QCoreApplication::installTranslator(current.game.get());
}

QString text(const char* context, const char* source)
{
    const QTranslator* game = loaded().game.get();
    const QString translated = game ? game->translate(context, source) : QString();
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

int changes() { return changed; }

}  // namespace moko::gameLanguage
