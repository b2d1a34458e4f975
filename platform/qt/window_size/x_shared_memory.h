// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

namespace moko {

class GameSettings;

// How the frames reach an X server, chosen before the application connects
// to it (Qt reads QT_XCB_NO_MITSHM once, when it connects). At zoom 1 the
// game's repaints are small (the indicator, the time label): sent within the
// request they cost less than through a shared-memory image, which makes each
// paint wait for the server to finish reading the one before. A large window
// keeps shared memory: its first frame and its whole repaints are many times
// larger, and sending them through the socket costs more than the waits. The
// kept window size tells which it will be; on the first start (no size kept)
// the small repaints win. A player's own setting stands.
void chooseXSharedMemory(const GameSettings& kept);

}  // namespace moko
