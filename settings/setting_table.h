// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace moko {

// Every setting the game keeps, by its name in the settings file.
enum class Setting { Width, Height, State, Speed, ArrowSpeed, Sound, Volume, KeyLeft, KeyUp, KeyRight, KeyDown };
inline constexpr std::size_t settingCount = 11;
// The directions' keys, in the order of game/direction.h.
inline constexpr std::array<Setting, 4> keySettings{Setting::KeyLeft, Setting::KeyUp, Setting::KeyRight,
                                                    Setting::KeyDown};

// What a setting may be, and what it is when the file says nothing (or
// something the game does not offer).
struct SettingRule {
    enum class Kind {
        Number,   // a whole number from least to most, in steps of `step` from least
        Word,     // one of `words`
        KeyName,  // a key's name as Qt writes it ("W", "Num+8"), or "none", as the KeyRule takes it
    };
    Setting setting;
    std::string_view name;
    Kind kind;
    int least = 0;
    int most = 0;
    int step = 1;
    std::array<std::string_view, 3> words{};
    std::string_view fallback;  // as written in the file; empty for "the game works it out"
};

inline constexpr std::array<SettingRule, settingCount> settingRules{{
    // The window's normal size in device-independent pixels; none on the first start.
    {Setting::Width, "width", SettingRule::Kind::Number, 1, 32768, 1, {}, ""},
    {Setting::Height, "height", SettingRule::Kind::Number, 1, 32768, 1, {}, ""},
    {Setting::State, "state", SettingRule::Kind::Word, 0, 0, 1, {"normal", "maximised", "fullscreen"}, "normal"},
    // The clock in percent: the menu offers 100 down to 20 in steps of 10.
    {Setting::Speed, "speed", SettingRule::Kind::Number, 20, 100, 10, {}, "100"},
    // The clock while an arrow is up, in percent of the speed: 10 leaves the last arrow up a second.
    {Setting::ArrowSpeed, "arrow_speed", SettingRule::Kind::Number, 10, 100, 10, {}, "100"},
    {Setting::Sound, "sound", SettingRule::Kind::Word, 0, 0, 1, {"on", "off"}, "on"},
    {Setting::Volume, "volume", SettingRule::Kind::Number, 25, 100, 25, {}, "75"},
    // One more key for each direction besides its arrow.
    {Setting::KeyLeft, "key.left", SettingRule::Kind::KeyName, 0, 0, 1, {}, "none"},
    {Setting::KeyUp, "key.up", SettingRule::Kind::KeyName, 0, 0, 1, {}, "none"},
    {Setting::KeyRight, "key.right", SettingRule::Kind::KeyName, 0, 0, 1, {}, "none"},
    {Setting::KeyDown, "key.down", SettingRule::Kind::KeyName, 0, 0, 1, {}, "none"},
}};

constexpr const SettingRule& rule(Setting setting) { return settingRules[static_cast<std::size_t>(setting)]; }

std::optional<Setting> settingNamed(std::string_view name);

// Whether the game takes `value` for the setting, as written in the file (a
// key's name: whether it may be one; the KeyRule says whether it is).
bool accepts(const SettingRule& rule, std::string_view value);

}  // namespace moko
