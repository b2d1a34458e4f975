// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "settings/key_rule.h"

#include <algorithm>
#include <array>
#include <string_view>

// A keys' rule for tests without the window: a few names are keys, Shift is
// a modifier, and a key already given is taken.
struct NamedKeys : moko::KeyRule {
    std::array<std::optional<moko::KeyRefusal>, 4> judge(
        const std::array<std::optional<std::string>, 4>& names) const override
    {
        static constexpr std::array<std::string_view, 7> known{"A", "Num+8", "Space", "S", "W", "D", "Shift"};
        std::array<std::optional<moko::KeyRefusal>, 4> refused;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!names[i]) continue;
            if (std::find(known.begin(), known.end(), *names[i]) == known.end()) {
                refused[i] = moko::KeyRefusal::NotAKey;
            } else if (*names[i] == "Shift") {
                refused[i] = moko::KeyRefusal::Modifier;
            } else {
                for (std::size_t k = 0; k < i; ++k) {
                    if (names[k] == names[i] && !refused[k]) refused[i] = moko::KeyRefusal::Taken;
                }
            }
        }
        return refused;
    }
};
