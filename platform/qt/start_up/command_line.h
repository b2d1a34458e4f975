// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

#include <optional>

namespace moko {

// The game has no options of its own, but answers --help and --version as
// other programs do. Returns the exit status when the command line has been
// answered (help or version printed, or an error reported in one line), and
// nothing when the game should start. Needs no display and no application
// object, so it runs before the window system is reached.
std::optional<int> answerCommandLine(const QStringList& arguments);

}  // namespace moko
