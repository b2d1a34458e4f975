// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "sound/sound_cues.h"

namespace moko::sound {

namespace {

constexpr int beatFrom = 10;  // seconds left

}  // namespace

void SoundCues::play(Cue cue)
{
    if (phase_.playing()) player_.play(cue);
}

void SoundCues::heard(const GameEvent& event)
{
    std::visit(Handlers{
                   [this](const event::GameStarted&) { player_.prepare(); },
                   [this](const event::PulseTurned&) { play(Cue::Pulse); },
                   [this](const event::ArrowShown& arrow) { play(arrowCue(arrow.direction)); },
                   [this](const event::AnswerJudged& answer) {
                       play(answer.judgement == Judgement::Right ? Cue::Right : Cue::Wrong);
                   },
                   [this](const event::PigSlid&) { play(Cue::Climb); },
                   [this](const event::SecondPassed& second) {
                       if (second.secondsLeft > 0 && second.secondsLeft <= beatFrom) play(Cue::Beat);
                   },
                   // The phase is the end box by now; the end is the game's last sound.
                   [this](const event::GameEnded& end) { player_.play(end.won ? Cue::Congratulation : Cue::GameOver); },
                   [](const auto&) {},
               },
               event);
}

}  // namespace moko::sound
