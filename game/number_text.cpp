// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "game/number_text.h"

namespace moko {

std::string numberText(long long value)
{
    std::string digits = std::to_string(value);
    return value < 0 ? digits : " " + digits;
}

}  // namespace moko
