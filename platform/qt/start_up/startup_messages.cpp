// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/start_up/startup_messages.h"

#include "platform/qt/start_up/display_settings.h"
#include "platform/qt/translations/game_language.h"
#include "platform/qt/translations/player_line.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <cstring>

namespace moko {

namespace {

// Collects Qt's messages between holdStartUpMessages and releaseStartUpMessages, which main calls
// just before and after making the application object. Ordinary messages wait in this list; a
// fatal one ends the program from inside the handler, and a normal start prints the list in order
// and empties it.
QList<QByteArray> heldBack;
bool platformNamed = false;  // the player chose one, with QT_QPA_PLATFORM or -platform

// A line of the game's own, in the player's language (no application object
// translates yet).
void say(const char* source) { sayToPlayer(gameLanguage::text("StartUp", source)); }

void sayAsIs(const QByteArray& line)
{
    files::passOnToStandardError(std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
}

bool isSet(const char* variable) { return !qEnvironmentVariableIsEmpty(variable); }

void startUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QByteArray line = message.toLocal8Bit();
    // As Qt itself would print it.
    if (context.category && std::strcmp(context.category, "default") != 0) {
        // A message in category qt.qpa.plugin, for example, becomes "qt.qpa.plugin: " and its
        // text.
        line.prepend(QByteArray(context.category) + ": ");
    }
    if (type != QtFatalMsg) {
        heldBack.append(line);
        return;
    }
    // A platform the player named may need no display, so its failure is not blamed on a missing
    // one.
    if (!platformNamed && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        say(QT_TRANSLATE_NOOP("StartUp",
                              "cannot open the game window: no display could be reached "
                              "(run it on a desktop, or set DISPLAY)"));
    } else {
        say(QT_TRANSLATE_NOOP("StartUp",
                              "cannot open the game window: the window system could not "
                              "be started. Qt says:"));
        for (const QByteArray& held : heldBack) sayAsIs(held);
        sayAsIs(line);
    }
    // Returning from a fatal message would let Qt abort; this exits at once, running no
    // destructors or exit handlers.
    std::_Exit(1);
}

}  // namespace

void holdStartUpMessages(int argc, char** argv)
{
    setAsideBadScaleSettings();
    platformNamed = isSet("QT_QPA_PLATFORM");
    // Read before QApplication is made, because that removes the options it recognises from argv.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) platformNamed = true;
    }
    qInstallMessageHandler(startUpMessage);
}

void releaseStartUpMessages()
{
    // Qt's own handler is back first, so later messages are no longer held.
    qInstallMessageHandler(nullptr);
    for (const QByteArray& message : heldBack) sayAsIs(message);
    heldBack.clear();
}

}  // namespace moko
