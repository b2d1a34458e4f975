// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

#include <optional>

namespace moko {

// What the command line asks of this run.
struct StartOptions {
    std::optional<int> speed;       // --speed PERCENT
    std::optional<int> arrowSpeed;  // --arrow-speed PERCENT
    bool noSound = false;           // --no-sound
};

// The game answers --help and --version as other programs do, prints its
// records for --records, and takes --speed, --arrow-speed and --no-sound for this run.
// Returns the exit status when the command line has
// been answered (help or version printed, or an error reported in one line),
// and nothing when the game should start, with `options` filled in. Needs no
// display and no application object, so it runs before the window system is
// reached.
std::optional<int> answerCommandLine(const QStringList& arguments, StartOptions& options);

}  // namespace moko
