// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/drawing/icon.h"
#include "platform/qt/drawing/pool_threads.h"
#include "platform/qt/game_window.h"
#include "platform/qt/keys/key_choice.h"
#include "platform/qt/menu/context_menu.h"
#include "platform/qt/menu/game_menu.h"
#include "platform/qt/menu/game_speed.h"
#include "platform/qt/menu/help_window.h"
#include "platform/qt/records/records.h"
#include "platform/qt/sdl/controllers.h"
#include "platform/qt/sdl/game_sound.h"
#include "platform/qt/settings/game_settings.h"
#include "platform/qt/settings/kept_keys.h"
#include "platform/qt/start_up/command_line.h"
#include "platform/qt/start_up/destroyed_window.h"
#include "platform/qt/start_up/display_settings.h"
#include "platform/qt/start_up/identity.h"
#include "platform/qt/start_up/play_fonts.h"
#include "platform/qt/start_up/standard_streams.h"
#include "platform/qt/start_up/startup_messages.h"
#include "platform/qt/text/game_fonts.h"
#include "platform/qt/translations/game_language.h"
#include "platform/qt/window_size/window_size.h"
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
    moko::ContextMenu menu(window, window.pause());
    moko::WindowSize size(window, settings);
    moko::GameMenu gameMenu(
        window, window.pause(), window.phase(),
        {[&window] { window.newGame(); }, [&window] { moko::HelpWindow::openOver(window, window.pause()); },
         [&size] { return size.fullScreen(); }});
    gameMenu.addFirst(menu);
    size.escapeTakenWhen([&window] { return window.phase().phase() == moko::Phase::Help; });
    moko::GameSpeed speed(window, window.clock(), menu, settings, options.speed, options.arrowSpeed);
    // Nothing of the sound is loaded before the first START.
    moko::GameSound sound(window.phase(), window.pause(), menu, settings, options.noSound);
    window.addListener(sound.cues());
    // Reads nothing now: the records file is read after a game or when Records opens.
    moko::records::Records records(window, window.phase(), menu, [&speed] { return speed.percent(); });
    records.setArrowSpeed([&speed] { return speed.arrowPercent(); });
    window.addListener(records);
    QObject::connect(&window.clock(), &moko::GameClock::ticked, &records, &moko::records::Records::ticked);
    const moko::KeyChoice keys(window, window.pause(), menu, moko::keptKeys(settings),
                               [&window, &settings](const moko::KeyMap& chosen) {
                                   window.setKeys(chosen);
                                   moko::keepKeys(settings, chosen);
                               });
    window.setKeys(keys.map());
    size.addTo(menu);
    gameMenu.addLast(menu);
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
