// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/game_events.h"
#include "tests/support/recording_surface.h"

namespace moko {

// The recording surface that also tells a listener what the rules do, as
// the window tells its listeners: pictures, captions, the timer and boxes.
struct ToldSurface : RecordingSurface {
    GameEvents* events = nullptr;

    void copyPicture(Element source, Element target) override
    {
        RecordingSurface::copyPicture(source, target);
        events->pictureCopied(source, target);
    }
    void setCaption(Element element, std::string_view caption) override
    {
        RecordingSurface::setCaption(element, caption);
        events->captionSet(element, caption);
    }
    void setTimerPeriod(int milliseconds) override
    {
        RecordingSurface::setTimerPeriod(milliseconds);
        events->timerPeriodSet(milliseconds);
    }
    void messageBox(std::string_view prompt, std::string_view title) override
    {
        events->boxOpened(prompt, title);
        RecordingSurface::messageBox(prompt, title);
        events->boxClosed();
    }
};

}  // namespace moko
