// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/direction.h"

#include "sound/synth.h"

#include <array>

namespace moko::sound {

// Every sound the game makes.
enum class Cue {
    Pulse,      // the waiting circle changes size
    ArrowLeft,  // the arrows, in the rules' order of directions
    ArrowUp,
    ArrowRight,
    ArrowDown,
    Right,  // the right key
    Wrong,  // a wrong key, or one too early or too late
    Climb,  // the pig slides back from the top, and a chime
    GameOver,
    Congratulation,  // the tenth climb
    Beat,            // each of the last ten seconds of a climb
};
inline constexpr int cueCount = static_cast<int>(Cue::Beat) + 1;

// The arrow's own cue; the arrows' cues follow ArrowLeft in the directions' order.
inline Cue arrowCue(Direction direction)
{
    return static_cast<Cue>(static_cast<int>(Cue::ArrowLeft) + static_cast<int>(index(direction)));
}

// All the sounds, rendered when the bank is made (a few milliseconds).
class SoundBank {
public:
    SoundBank();
    const Sound& operator[](Cue cue) const { return sounds_[static_cast<std::size_t>(cue)]; }
    std::size_t bytes() const;

private:
    std::array<Sound, cueCount> sounds_;
};

}  // namespace moko::sound
