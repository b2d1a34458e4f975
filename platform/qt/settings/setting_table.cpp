// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/settings/setting_table.h"

#include "platform/qt/keys/key_name.h"

#include <algorithm>

namespace moko {

// Finds a setting by its exact name and decides whether a text value is one its rule offers.
// accepts() judges numbers through wholeNumber() and keys through keyNamed(), so unreadable text
// ends as a plain refusal.
std::optional<Setting> settingNamed(std::string_view name)
{
    for (const SettingRule& each : settingRules) {
        if (each.name == name) return each.setting;
    }
    return std::nullopt;
}

std::optional<int> wholeNumber(std::string_view text)
{
    // Leading zeros aside, more than six digits is out of every range.
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    // Six digits reach 999999 at most, so the sum below cannot overflow an int. "007" is 7 and
    // "000" is 0, while "", "-5" and "+5" give nothing.
    if (text.empty() || text.size() > 6) return std::nullopt;
    int number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

bool accepts(const SettingRule& rule, std::string_view value)
{
    switch (rule.kind) {
    case SettingRule::Kind::Number: {
        const auto number = wholeNumber(value);
        // Steps count from the least value, not from zero: with least 20 and step 25, 45 passes
        // and 50 does not.
        return number && *number >= rule.least && *number <= rule.most && (*number - rule.least) % rule.step == 0;
    }
    case SettingRule::Kind::Word:
        return !value.empty() && std::find(rule.words.begin(), rule.words.end(), value) != rule.words.end();
    case SettingRule::Kind::KeyName: return value == "none" || keyNamed(value).has_value();
    }
    return false;
}

}  // namespace moko
