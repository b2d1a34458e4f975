// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace moko {

class TextLayer;

// A screen reader cannot read painted text: the lines on a surface (the score
// line on the window, the rules on the help panel) become the surface's
// accessible description, top line first, and then `below` (the time label).
void describePaintedText(QWidget* surface, const TextLayer& text, const QString& below = {});

}  // namespace moko
