// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "settings/setting_table.h"

#include "game/number_text.h"

#include <algorithm>

namespace moko {

std::optional<Setting> settingNamed(std::string_view name)
{
    for (const SettingRule& each : settingRules) {
        if (each.name == name) return each.setting;
    }
    return std::nullopt;
}

bool accepts(const SettingRule& rule, std::string_view value)
{
    switch (rule.kind) {
    case SettingRule::Kind::Number: {
        const auto number = wholeNumber(value);
        return number && *number >= rule.least && *number <= rule.most && (*number - rule.least) % rule.step == 0;
    }
    case SettingRule::Kind::Word:
        return !value.empty() && std::find(rule.words.begin(), rule.words.end(), value) != rule.words.end();
    // Which names are keys, and which keys the game takes, is the keys' rule (KeyRule).
    case SettingRule::Kind::KeyName: return !value.empty() && value.size() <= 32;
    }
    return false;
}

}  // namespace moko
