// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

namespace moko {

// Qt's raster engine blends a run of more than about 96 spans on threads of
// the application's pool, and the style draws a button's panel whole, into an
// image of its own size: at a large zoom (full screen on a large screen) every
// button's paint does so. The pool's threads end as soon as they are idle
// instead of half a minute later, so that none stands at the title or in play.
void endPoolThreadsWhenIdle();

}  // namespace moko
