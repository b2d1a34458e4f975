// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

namespace moko {

// Before Qt starts: the desktop's scale settings that Qt cannot draw at (a
// QT_SCALE_FACTOR of 0 or 1e9 never shows the window, -1 crashes in painting)
// are set aside, each with one line naming it and what it holds, and the game
// starts at scale 1. They are the session's settings, not the player's
// command to the game, so the game still starts. Accepted: QT_SCALE_FACTOR
// and every factor in QT_SCREEN_SCALE_FACTORS a number from 0.1 to 16,
// QT_FONT_DPI a whole number from 10 to 1536 (0.1 to 16 times 96).
void setAsideBadScaleSettings();

// Once Qt has reached the display: whether the game can draw on it. A display
// of fewer than 15 bits of colour (256 colours or fewer) gets one line saying
// so, and false: Qt cannot paint there (the window stays black and every paint
// warns). From 15 bits on, the game draws as on any other display.
bool displayCanDraw();

}  // namespace moko
