// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QImage>

namespace moko {

// The game's icon: the pig's face, drawn by hand at each of the sizes a
// desktop shows most (16 to 64 pixels). The larger ones are the 64 pixel
// drawing enlarged a whole number of times, pixel for pixel, so that the
// pixel art stays sharp.
inline constexpr int iconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The sizes the window itself carries: those a title bar, a task bar and a
// window switcher show. The window manager reads them before it frames the
// window, and the two largest would make them ten times as many bytes;
// menus and software centres take the large ones from the installed icons.
inline constexpr int windowIconSizes[] = {16, 22, 24, 32, 48, 64};

// The picture at `size` pixels square: the largest drawing that fits it a
// whole number of times, enlarged; a null image for a size that is no whole
// multiple of a drawn one.
QImage iconPicture(int size);

// The window's sizes together, for the window.
QIcon gameIcon();

}  // namespace moko
