// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/window_insides.h"

// Inside the window under test: inside(window).form(), .widget(...), ...
inline moko::WindowInsides inside(moko::GameWindow& window) { return moko::WindowInsides(window); }
