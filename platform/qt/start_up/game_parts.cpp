// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/start_up/game_parts.h"

#include "platform/qt/game_window.h"
#include "platform/qt/menu/help_window.h"
#include "platform/qt/play/game_clock.h"
#include "platform/qt/settings/game_settings.h"
#include "platform/qt/settings/kept_keys.h"

namespace moko {

// Builds the game's parts round one window and connects them through callbacks, listeners and one
// clock signal. The member initialisers make the menu, the size and the game menu; the body makes
// the rest, since each adds its entries to the same menu and so the order of statements is the
// order of entries. Callbacks that capture this read the parts when called, so they need this
// object to stay in place.
GameParts::GameParts(GameWindow& window, GameSettings& settings, const StartOptions& options)
    : menu_(window, window.pause()),
      size_(window, settings),
      gameMenu_(window, window.pause(), window.phase(),
                {[&window] { window.newGame(); }, [&window] { HelpWindow::openOver(window, window.pause()); },
                 [this] { return size_.fullScreen(); }})
{
    gameMenu_.addFirst(menu_);
    size_.escapeTakenWhen([&window] { return window.phase().phase() == Phase::Help; });
    speed_ = std::make_unique<GameSpeed>(window, window.clock(), menu_, settings, options.speed, options.arrowSpeed);
    // Nothing of the sound is loaded before the first START.
    sound_ = std::make_unique<GameSound>(window.phase(), window.pause(), menu_, settings, options.noSound);
    window.addListener(sound_->cues());
    // Reads nothing now: the records file is read after a game or when Records opens.
    records_ = std::make_unique<records::Records>(window, window.phase(), menu_, [this] { return speed_->percent(); });
    // The arrow speed is asked for through speed_, as the percentage above is, so speed_ must be
    // made before these can be called.
    records_->setArrowSpeed([this] { return speed_->arrowPercent(); });
    window.addListener(*records_);
    QObject::connect(&window.clock(), &GameClock::ticked, records_.get(), &records::Records::ticked);
    keys_ = std::make_unique<KeyChoice>(window, window.pause(), menu_, keptKeys(settings),
                                        [&window, &settings](const KeyMap& chosen) {
                                            window.setKeys(chosen);
                                            keepKeys(settings, chosen);
                                        });
    // The starting map is applied here without being saved; the callback above both applies and
    // saves a choice.
    window.setKeys(keys_->map());
    size_.addTo(menu_);
    gameMenu_.addLast(menu_);
}

}  // namespace moko
