// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

namespace moko {

struct GameFonts;
class LayoutWidgets;
class TextLayer;
class Zoom;

// Puts the window's buttons, label and help panel at `zoom` times their place
// and size in the table, in `atOne` fitted again for the zoom, and shows the
// lines written on the window and on the panel enlarged in those fonts.
void placeWidgetsAtZoom(const Zoom& zoom, const GameFonts& atOne, LayoutWidgets& widgets, TextLayer& windowText,
                        TextLayer& panelText);

}  // namespace moko
