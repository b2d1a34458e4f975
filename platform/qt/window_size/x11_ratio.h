// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

class QWidget;

namespace moko {

// Asks the window manager to keep `window` at the aspect of `aspect` (in
// WM_NORMAL_HINTS, which Qt has no call for). Only on X11, and only when the
// game was built with XCB; elsewhere it does nothing. An empty `aspect` drops it. Qt writes the hints
// anew whenever it resizes the window, so this is said again after each.
void setAspect(QWidget& window, QSize aspect);

}  // namespace moko
