// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string_view>

namespace moko {

// A text of the rules or of the layout table (a line on the help panel, the
// time label's caption, a button's caption) as the window shows it, in the
// player's language. The rules keep writing their own Japanese; the window
// translates at the moment it shows it. Texts with no translation (the
// score, "GAME OVER", "START") are shown as they are.
QString shownText(std::string_view rulesText);

}  // namespace moko
