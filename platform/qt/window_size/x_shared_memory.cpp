// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/window_size/x_shared_memory.h"

#include "platform/qt/drawing/pixel_art.h"
#include "platform/qt/drawing/zoom.h"
#include "platform/qt/settings/game_settings.h"

#include <QtGlobal>

namespace moko {

void chooseXSharedMemory(const GameSettings& kept)
{
    if (qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) return;
    const auto size = kept.windowSize();
    // The kept size counts Qt's device-independent pixels, the zoom device
    // pixels; before Qt starts, only the scale the environment sets is known.
    bool scaled = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&scaled);
    const bool large = kept.windowState() != GameSettings::WindowState::Normal ||
                       (size && Zoom::fitting(devicePixels(*size, scaled && scale > 0 ? scale : 1)) > 1);
    if (!large) qputenv("QT_XCB_NO_MITSHM", "1");
}

}  // namespace moko
