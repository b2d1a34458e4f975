// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace moko {

// A text of the rules or of the layout table (a line on the help panel, the
// time label's caption, a button's caption) as the window shows it, in the
// player's language. The rules keep writing their own Japanese; the window
// translates at the moment it shows it. Texts with no translation (the
// score, "GAME OVER", "START") are shown as they are.
QString shownText(std::string_view rulesText);

// The rules' text last shown in one place, and the language it was shown in.
// The rules write the score line and the time left at every tick, mostly as
// they stood: an unchanged one is told by their own words, before it is
// translated, measured or compared as shown.
class ShownBefore {
public:
    // Whether `rulesText` is what this place showed last, in the same
    // language; it is remembered as shown either way.
    bool again(std::string_view rulesText);

private:
    std::string text_;
    int language_ = -1;
};

}  // namespace moko
