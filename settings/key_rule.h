// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>

namespace moko {

// Why a key cannot answer a direction: the same reasons in the Keys window
// and in the settings file.
enum class KeyRefusal {
    NotAKey,      // no key's name
    Modifier,     // a modifier, or a key with Ctrl, Alt or Super held
    NotAnAnswer,  // a media or system key: the game never sees it
    Escape,       // Escape leaves the Keys window and the help page
    Taken,        // another direction's arrow or key
    GameKey,      // one of the game's own keys: help, menu, full screen, pause
};

// The keys' rule, which the window's keys hold (platform/qt/keys): the
// settings file takes a direction's key only where the Keys window would.
class KeyRule {
public:
    virtual ~KeyRule() = default;
    // The four keys as the file names them (left, up, right, down; none for
    // "none" or nothing), given in that order as the Keys window would be
    // given them: for each, why it is refused, or none.
    virtual std::array<std::optional<KeyRefusal>, 4> judge(
        const std::array<std::optional<std::string>, 4>& names) const = 0;
};

}  // namespace moko
