// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/start_up/x_shared_memory.h"

#include "platform/qt/settings/game_settings.h"
#include "platform/qt/zoom/zoom.h"

#include <QtGlobal>

namespace moko {

// Has Qt do without X shared memory for a window kept in its normal state with no kept size or one
// fitting zoom 1; a variable already set, even empty, wins.
void chooseXSharedMemory()
{
    if (qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) return;
    const GameSettings kept;
    const auto size = kept.windowSize();
    const bool large = kept.windowState() != GameSettings::WindowState::Normal || (size && Zoom::fitting(*size) > 1);
    if (!large) qputenv("QT_XCB_NO_MITSHM", "1");
}

}  // namespace moko
