// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/start_up/display_settings.h"

#include "files/files.h"
#include "game/number_text.h"
#include "platform/qt/translations/game_language.h"
#include "platform/qt/translations/player_line.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QtGlobal>

#include <cmath>

namespace moko {

namespace {

// Guards the start against display conditions the game cannot use. setAsideBadScaleSettings()
// checks Qt's scale variables and removes the bad ones from the environment, so it must run before
// the QGuiApplication is made, which reads them. displayCanDraw() asks for the primary screen and
// so must run after that.
bool isScale(const QByteArray& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) && value >= 0.1 && value <= 16;
}

// "2", or one factor a screen: "1;2", or by the screen's name: "DP-1=2;HDMI-1=1".
bool isScreenScales(const QByteArray& text)
{
    // Empty entries are skipped, so "1;;2" passes, but one bad factor refuses the whole list.
    for (const QByteArray& entry : text.split(';')) {
        if (entry.isEmpty()) continue;
        // The last "=" splits name from factor: in "DP-1=2" it is at index 4, and "2" is checked.
        const auto named = entry.lastIndexOf('=');
        if (!isScale(named < 0 ? entry : entry.mid(named + 1))) return false;
    }
    return true;
}

bool isFontDpi(const QByteArray& text)
{
    // Digits only: "96" passes, "96.5" does not.
    const auto value = wholeNumber(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    return value && *value >= 10 && *value <= 1536;
}

void say(const QString& line) { sayToPlayer(line); }

void setAsideUnless(const char* variable, bool (*accepted)(const QByteArray&), const char* what)
{
    const QByteArray value = qgetenv(variable);
    // An unset variable reads as empty too, and neither needs a message.
    if (value.isEmpty() || accepted(value)) return;
    // One arg() call fills all three places at once, so a "%3" inside the quoted value stays as it
    // is.
    say(gameLanguage::text("StartUp", QT_TRANSLATE_NOOP("StartUp",
                                                        "%1 is %2, not %3; the game leaves "
                                                        "it aside and starts at scale 1"))
            .arg(QLatin1String(variable), QString::fromStdString(files::quoted(value.toStdString())),
                 gameLanguage::text("StartUp", what)));
    // Qt reads the environment itself, so a refused value has to be removed and not merely
    // ignored.
    qunsetenv(variable);
}

}  // namespace

void setAsideBadScaleSettings()
{
    setAsideUnless("QT_SCALE_FACTOR", isScale, QT_TRANSLATE_NOOP("StartUp", "a number from 0.1 to 16"));
    setAsideUnless("QT_SCREEN_SCALE_FACTORS", isScreenScales, QT_TRANSLATE_NOOP("StartUp", "numbers from 0.1 to 16"));
    setAsideUnless("QT_FONT_DPI", isFontDpi, QT_TRANSLATE_NOOP("StartUp", "a whole number from 10 to 1536"));
}

bool displayCanDraw()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen there is no depth to judge, and the start goes on. A depth of 15 gives 32768
    // colours, one of 8 only 256.
    if (!screen || screen->depth() >= 15) return true;
    say(gameLanguage::text("StartUp", QT_TRANSLATE_NOOP("StartUp",
                                                        "the display has only %1-bit colour; "
                                                        "the game needs at least 15-bit colour (thousands "
                                                        "of colours)"))
            .arg(screen->depth()));
    return false;
}

}  // namespace moko
