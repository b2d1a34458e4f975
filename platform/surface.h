// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/game_event.h"
#include "screen/element.h"

#include <string_view>

namespace moko {

// What the game's rules need from the windowing layer. The rules call these
// from one thread, one handler at a time; an implementation may run its own
// event loop inside messageBox and move, as long as no other handler starts.
class Surface {
public:
    virtual ~Surface() = default;

    // A hidden element is not drawn and takes no clicks.
    virtual void setVisible(Element element, bool visible) = 0;

    // `target` shows the picture that `source` holds; `source` keeps it.
    virtual void copyPicture(Element source, Element target) = 0;

    // Sets the top-left corner in window pixels; fractions are allowed.
    virtual void move(Element element, double left, double top) = 0;

    virtual void setCaption(Element element, std::string_view caption) = 0;

    // Text on the window (Element::Form1, pixels) or on the help panel
    // (Element::Picture1, twips): each line goes at the text position, which
    // then moves to x = 0, one text height lower.
    virtual void setTextPosition(Element surface, double x, double y) = 0;
    virtual void writeLine(Element surface, std::string_view text) = 0;

    // Milliseconds; 0 stops the timer, 1 asks for the shortest period there is.
    virtual void setTimerPeriod(int milliseconds) = 0;

    // Modal, with one OK button; returns when the player has closed it.
    virtual void messageBox(std::string_view prompt, std::string_view title) = 0;

    virtual void reseed() = 0;
    // Uniform in [0, 1).
    virtual double random() = 0;

    // What happened in the game, in the rules' own terms, the moment it happens.
    virtual void happened(const GameEvent& event) = 0;
};

}  // namespace moko
