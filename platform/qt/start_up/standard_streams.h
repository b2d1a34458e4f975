// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

namespace moko {

// Called first thing in main. A launcher may start the game with standard
// input, output or error closed: the first file the game opens would then take
// that number, and the X connection would get every line meant for standard
// error. Each closed one is opened on /dev/null instead. A standard error that
// is a pipe nobody reads any more must not end the game either: SIGPIPE is
// ignored, so such a write just fails, and the game's writers drop what fails.
void keepStandardStreams();

}  // namespace moko
