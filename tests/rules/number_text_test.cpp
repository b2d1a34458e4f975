// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "game/number_text.h"

#include <gtest/gtest.h>

namespace moko {
namespace {

TEST(NumberText, ZeroAndUpGetALeadingSpaceBelowZeroAMinus)
{
    const std::pair<long long, const char*> cases[] = {{0, " 0"}, {5, " 5"}, {10, " 10"}, {-5, "-5"}, {-1000, "-1000"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(numberText(value), text) << value;
}

}  // namespace
}  // namespace moko
