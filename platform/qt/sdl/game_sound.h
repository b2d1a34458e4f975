// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/sdl/audio_device.h"
#include "settings/setting_table.h"
#include "sound/sound_cues.h"

#include <array>

class QMenu;

namespace moko {

class ContextMenu;
class GameSettings;
class Pause;

// The game's sound as the player sets it: on or off and its volume, from the
// window's context menu (音), kept for the next start; --no-sound silences
// one run without being kept. Silent while the game is paused. Off, SDL's
// audio is never opened.
class GameSound : private sound::SoundPlayer {
public:
    // The menu's volumes, as the settings table offers them.
    static constexpr const SettingRule& volumeRule = rule(Setting::Volume);
    static constexpr std::size_t volumeCount = (volumeRule.most - volumeRule.least) / volumeRule.step + 1;
    static constexpr std::array<int, volumeCount> volumes = [] {
        std::array<int, volumeCount> each{};
        for (std::size_t i = 0; i < each.size(); ++i)
            each[i] = volumeRule.least + static_cast<int>(i) * volumeRule.step;
        return each;
    }();

    // Plays only during a game, as `phase` says.
    GameSound(const PhaseFollower& phase, Pause& pause, ContextMenu& menu, GameSettings& settings, bool silentThisRun);

    // To hear the game.
    GameListener& cues() { return cues_; }

    bool on() const { return on_; }
    int volume() const { return volume_; }
    // The player's choices from the menu: applied at once and kept.
    void switchOn(bool on);
    void chooseVolume(int percent);

    const sound::AudioDevice& device() const { return device_; }

private:
    void prepare() override;
    void play(sound::Cue cue) override;
    void hold();
    void fill(QMenu& menu);

    Pause& pause_;
    GameSettings& settings_;
    bool on_ = true;
    int volume_ = 75;
    sound::AudioDevice device_;
    sound::SoundCues cues_;
};

}  // namespace moko
