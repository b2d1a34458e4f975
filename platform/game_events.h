// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "screen/element.h"

#include <string_view>

namespace moko {

// Told by the window, in order, of what the rules do through the surface and of the
// events handed to them. Every method has an empty default.
class GameEvents {
public:
    virtual ~GameEvents() = default;
    virtual void startClicked() {}                       // before START_Click runs
    virtual void helpClicked() {}                        // before aso_Click runs
    virtual void ticking() {}                            // before Timer1_Timer runs
    virtual void keyJudged(bool /*climbed*/) {}          // after Form_KeyDown: the pig went up (right answer) or not
    virtual void pictureCopied(Element /*source*/, Element /*target*/) {}
    virtual void visibilitySet(Element /*element*/, bool /*visible*/) {}
    virtual void captionSet(Element /*element*/, std::string_view /*caption*/) {}
    virtual void lineWritten(Element /*surface*/, std::string_view /*text*/) {}
    virtual void timerPeriodSet(int /*milliseconds*/) {}
    virtual void boxOpened(std::string_view /*prompt*/, std::string_view /*title*/) {}  // GAME OVER / CONGRATURATION!!
    virtual void boxClosed() {}
};

}  // namespace moko
