// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyCombination>

#include <optional>
#include <string>
#include <string_view>

namespace moko {

// A key as the settings file names it: Qt's portable name of one key, alone
// or on the number pad ("W", "Space", "Num+8"); none for anything else.
std::optional<QKeyCombination> keyNamed(std::string_view name);
std::string keyName(QKeyCombination key);

}  // namespace moko
