// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

namespace moko {

class Form1;

// How many ticks from now the first one comes that may change what the player
// sees or hears, if no key comes first: 1 is the next tick. The ticks before
// it only count (the time left, the attempt's ticks) and redraw what is
// already there, so a clock may run them together, unseen, when it wakes for
// that one. It may say sooner than the change, never later.
//
// Asked after a tick: a key (or START) may move the pig or change what the
// next tick writes, so after one the next tick is always to be shown.
int ticksUntilChange(const Form1& form);

}  // namespace moko
