// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

namespace moko {

// One axis of a stick as two arrows: a push past about half the travel is
// one press, and the stick must come back under about a third before the
// next one counts. Held out, it does not repeat.
class StickAxis {
public:
    static constexpr int pressed = 16384;  // of 32767
    static constexpr int released = 10923;

    // The axis's new position; -1 or +1 when it makes a press that way, else 0.
    int move(int value)
    {
        // Back under a third, or flicked across to the other side at once.
        if (held_ != 0 && value * held_ < released) held_ = 0;
        if (held_ != 0) return 0;
        if (value >= pressed) held_ = 1;
        if (value <= -pressed) held_ = -1;
        return held_;
    }

private:
    int held_ = 0;
};

}  // namespace moko
