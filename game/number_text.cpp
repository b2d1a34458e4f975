// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "game/number_text.h"

namespace moko {

std::string numberText(long long value)
{
    std::string digits = std::to_string(value);
    return value < 0 ? digits : " " + digits;
}

std::optional<int> wholeNumber(std::string_view text)
{
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    // Checked once the leading zeros are gone: "000" is cut to "0" and read as 0, while empty text
    // is refused. Nine digits reach 999999999 at most, which a 32-bit int holds, so the sum below
    // can't overflow.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace moko
