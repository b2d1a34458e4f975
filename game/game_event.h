// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/direction.h"

#include <variant>

namespace moko {

// How the rules judged a key: the arrow's own key while it is up, another key
// while it is up, a key before the arrow, or the first key after the arrow
// went unanswered (before the next one shows).
enum class Judgement : std::uint8_t { Right, Wrong, Early, Late };

// What happened in a game, said by the rules the moment it happens, in their
// own terms. Listeners (the records, the sound, the phase, the pause, what a
// screen reader hears) learn the game from these alone.
namespace event {
struct GameStarted {
    bool operator==(const GameStarted&) const = default;
};
// The waiting circle changed size.
struct PulseTurned {
    bool large = false;
    bool operator==(const PulseTurned&) const = default;
};
// An arrow is up, for this many ticks unless it is answered first.
struct ArrowShown {
    Direction direction = Direction::Left;
    int ticks = 0;
    bool operator==(const ArrowShown&) const = default;
};
// The arrow's time ran out unanswered.
struct ArrowWithdrawn {
    bool operator==(const ArrowWithdrawn&) const = default;
};
struct AnswerJudged {
    Judgement judgement = Judgement::Right;
    bool operator==(const AnswerJudged&) const = default;
};
// The pig passed the top and slides back to the foot of the tree.
struct PigSlid {
    bool operator==(const PigSlid&) const = default;
};
// The climb is counted: the score is now `score`.
struct Climbed {
    int score = 0;
    bool operator==(const Climbed&) const = default;
};
// The time label counts a second down.
struct SecondPassed {
    int secondsLeft = 0;
    bool operator==(const SecondPassed&) const = default;
};
// GAME OVER or CONGRATURATION!!: raised before the box opens.
struct GameEnded {
    bool won = false;
    int score = 0;
    int ticks = 0;  // from START to the end, whatever the speed
    bool operator==(const GameEnded&) const = default;
};
// Back at the title (start-up, Back on the help page, after a game's box).
struct TitleShown {
    bool operator==(const TitleShown&) const = default;
};
struct HelpShown {
    bool operator==(const HelpShown&) const = default;
};
}  // namespace event

using GameEvent = std::variant<event::GameStarted, event::PulseTurned, event::ArrowShown, event::ArrowWithdrawn,
                               event::AnswerJudged, event::PigSlid, event::Climbed, event::SecondPassed,
                               event::GameEnded, event::TitleShown, event::HelpShown>;

// Hears the game's events, in the order they happen, on the window's thread.
class GameListener {
public:
    virtual ~GameListener() = default;
    virtual void heard(const GameEvent& event) = 0;
};

// For a listener that handles a few kinds: std::visit(Handlers{...}, event).
template <typename... Handler>
struct Handlers : Handler... {
    using Handler::operator()...;
};
template <typename... Handler>
Handlers(Handler...) -> Handlers<Handler...>;

}  // namespace moko
