// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace moko {

// How much larger than the desktop's own the game's menus and windows are
// drawn beside the scene at its zoom: 1 up to 2×, and half the zoom above,
// so that at 5× on a 3840 × 2160 screen the menu is not a speck beside the pig.
double dialogScale(const QWidget& gameWindow);

// Gives `dialog` (a menu, the Keys or Records window) the game window's
// scale: its font grows, and its layout with it.
void fitToZoom(QWidget& dialog, const QWidget& gameWindow);

// A menu and its submenus at the game window's scale.
void fitMenusToZoom(QWidget& menu, const QWidget& gameWindow);

}  // namespace moko
