// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "game/next_change.h"

#include "game/form1.h"
#include "game/rules.h"

#include <cmath>

namespace moko {

namespace {

// A second passes in at most 21 ticks; a plan never looks further than this.
constexpr int farthest = 32;

}  // namespace

int ticksUntilChange(const Form1& form)
{
    if (form.ypos < rules::climbLine || form.count < 0 || form.count != std::floor(form.count)) return 1;
    double remain = form.remain;
    for (int ahead = 1; ahead < farthest; ++ahead) {
        // The count the tick runs with: it only grows until the attempt ends, which is seen.
        const double count = form.count + ahead - 1;
        // The time label shows a new second, or the time is up. Counted down
        // as the tick does, so that the rounding is the same.
        const double secondsBefore = std::floor(remain);
        remain -= rules::secondsPerTick;
        if (std::floor(remain) < secondsBefore || remain < 1) return ahead;
        // The waiting circle changes size (or takes the place of the last arrow).
        if (count < rules::arrowTick) {
            const int inPulse = static_cast<int>(count) % rules::pulseTicks;
            if (inPulse == 0 || inPulse == rules::smallTicks) return ahead;
        }
        // The arrow comes up, or its time runs out.
        if (count + 1 >= rules::arrowTick && form.shown == 0) return ahead;
        if (count + 1 > rules::arrowTick + form.limit) return ahead;
    }
    return farthest;
}

}  // namespace moko
