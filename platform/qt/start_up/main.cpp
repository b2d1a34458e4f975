// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/drawing/icon.h"
#include "platform/qt/drawing/pool_threads.h"
#include "platform/qt/game_window.h"
#include "platform/qt/sdl/controllers.h"
#include "platform/qt/settings/game_settings.h"
#include "platform/qt/start_up/command_line.h"
#include "platform/qt/start_up/destroyed_window.h"
#include "platform/qt/start_up/display_settings.h"
#include "platform/qt/start_up/game_parts.h"
#include "platform/qt/start_up/identity.h"
#include "platform/qt/start_up/play_fonts.h"
#include "platform/qt/start_up/standard_streams.h"
#include "platform/qt/start_up/startup_messages.h"
#include "platform/qt/text/game_fonts.h"
#include "platform/qt/translations/game_language.h"
#include "platform/qt/window_size/x_shared_memory.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[])
{
    moko::keepStandardStreams();
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    moko::gameLanguage::useThePlayersLanguage();
    moko::StartOptions options;
    if (const auto status = moko::answerCommandLine(arguments, options)) return *status;

    QApplication::setApplicationName(QString::fromLatin1(moko::identity::name));
    QApplication::setApplicationVersion(QString::fromLatin1(moko::identity::version));
    QApplication::setDesktopFileName(QString::fromLatin1(moko::identity::appId));
    // Read once, before the window, and handed to what keeps a setting.
    moko::GameSettings settings;
    moko::chooseXSharedMemory(settings);
    moko::holdStartUpMessages(argc, argv);
    QApplication app(argc, argv);
    moko::releaseStartUpMessages();
    if (!moko::displayCanDraw()) return 1;
    moko::gameLanguage::installOnTheApplication(moko::gameLanguage::Among::Windows);
    moko::endPoolThreadsWhenIdle();

    // Settling the fonts (the font system's first look at the installed
    // faces, then fitting the texts) is the longest step of start-up, so the
    // window is shown first and the window manager frames it meanwhile.
    // Nothing is painted before the event loop runs.
    moko::GameWindow window{moko::GameFonts{}};
    const moko::DestroyedWindowWatch watch(window);
    const moko::GameParts parts(window, settings, options);
    window.show();
    const moko::Controllers controllers(window, window.pause());
    // Once the window has been asked for, so that the window manager can frame
    // it before reading the icon's sizes, which takes it a while.
    QApplication::setWindowIcon(moko::gameIcon());
    window.setFonts(moko::GameFonts::forTheTitle());
    moko::PlayFonts playFonts([&window] { window.setFonts(moko::GameFonts::forTheGame()); });
    window.addListener(playFonts);
    return app.exec();
}
