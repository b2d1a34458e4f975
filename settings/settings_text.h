// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "settings/key_rule.h"
#include "settings/setting_table.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace moko {

// The settings file's text: one `name=value` a line (spaces around either are
// dropped), blank lines, and comment lines that start with '#' or ';'. The
// file of version 1.0 ([window] size=@Size(W H), state=..., [game] speed=N)
// is read too, and written in the plain form the first time a value changes.
// Changing a value rewrites only its line: comments and lines the game does
// not know stay as the player wrote them.
class SettingsText {
public:
    struct Problem {
        enum class Kind { NotASetting, UnknownName, Refused, KeyRefused };
        Kind kind;
        int line;                                  // counted from 1
        std::string name;                          // as written (Refused, KeyRefused: the setting's own name)
        std::string value;                         // as written
        KeyRefusal refusal = KeyRefusal::NotAKey;  // KeyRefused: why
    };

    // None when the bytes are no text: a NUL byte, or bytes that are not
    // UTF-8. The directions' keys are judged by `keys`; without it any name
    // is taken.
    static std::optional<SettingsText> parse(std::string_view bytes, const KeyRule* keys = nullptr);

    // The value the file gives the setting, when the game takes it.
    const std::optional<std::string>& value(Setting setting) const;
    const std::vector<Problem>& problems() const { return problems_; }

    void set(Setting setting, std::string_view value);
    std::string text() const;

private:
    struct Line {
        std::string text;
        std::optional<Setting> setting;  // the line gives this setting
    };
    void take(int number, std::string_view name, std::string_view value, std::optional<Setting> setting);
    void takeOld(int number, std::string_view section, std::string_view name, std::string_view value);
    void judgeKeys(const KeyRule& keys);

    std::vector<Line> lines_;
    bool old_ = false;  // written by version 1.0
    std::array<std::optional<std::string>, settingCount> values_;
    std::array<int, settingCount> lineOf_{};  // the line that gave each value
    std::vector<Problem> problems_;
};

}  // namespace moko
