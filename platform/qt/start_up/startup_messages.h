// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

namespace moko {

// Qt's messages while it reaches the window system are held back. If it
// cannot reach it, Qt gives up with a fatal message; the player gets a plain
// line instead of an abort, and the program ends with status 1. Without any
// display to reach that line is all; for any other failure (a platform that
// does not exist, a display that refuses) Qt's own reason follows it.
// Scale settings Qt cannot start with are set aside first
// (setAsideBadScaleSettings).
void holdStartUpMessages(int argc, char** argv);

// The window system is reached: what was held back goes to standard error.
void releaseStartUpMessages();

}  // namespace moko
