// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "screen/element.h"

#include <QImage>

namespace moko {

// The picture the layout table gives an element, compiled into the program.
// A null image for an element without one (the indicator) or whose picture
// could not be read.
QImage pictureOf(Element element);

}  // namespace moko
