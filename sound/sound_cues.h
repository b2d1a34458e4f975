// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/game_event.h"
#include "game/phase.h"
#include "sound/sounds.h"

namespace moko::sound {

// Whatever makes the sounds heard.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // A game is starting: sounds are due from now on.
    virtual void prepare() {}
    virtual void play(Cue cue) = 0;
};

// Hears the game and plays the matching sound: the indicator's pulse and
// arrows, the key's judgement, a climb, the end of a game and the last ten
// seconds. Only during a game: the title stays silent, even where the tick
// that ended a game goes on to draw an arrow.
class SoundCues : public GameListener {
public:
    SoundCues(SoundPlayer& player, const PhaseFollower& phase) : player_(player), phase_(phase) {}

    void heard(const GameEvent& event) override;

private:
    void play(Cue cue);

    SoundPlayer& player_;
    const PhaseFollower& phase_;
};

}  // namespace moko::sound
