// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "records/game_tally.h"

#include <algorithm>
#include <utility>

namespace moko::records {

// Turns a game's events into answer counts, reaction times and the slowest arrow speed. An arrow
// being shown starts a timing in shownAt_, and a judgement or a withdrawal ends it, so an arrow
// yields one time at most. GameStarted clears the lot, and into() copies the result to a record
// once a start has been heard.
GameTally::GameTally(Clock clock, ArrowSpeed arrowSpeed) : clock_(std::move(clock)), arrowSpeed_(std::move(arrowSpeed))
{}

void GameTally::heard(const GameEvent& event)
{
    std::visit(Handlers{
                   [this](const event::GameStarted&) {
                       heardAGame_ = true;
                       counts_ = {};
                       times_.clear();
                       shownAt_.reset();
                       // The highest speed is the neutral start for the minimum taken as arrows
                       // are shown.
                       slowestArrow_ = fastestSpeed;
                   },
                   [this](const event::ArrowShown&) {
                       shownAt_ = clock_();
                       slowestArrow_ = std::min(slowestArrow_, arrowSpeed_());
                   },
                   [this](const event::ArrowWithdrawn&) { shownAt_.reset(); },
                   [this](const event::AnswerJudged& answer) {
                       switch (answer.judgement) {
                       case Judgement::Right:
                           ++counts_.right;
                           // A right answer with no arrow timed still counts, so right can exceed
                           // the number of times.
                           if (shownAt_) {
                               const auto taken = clock_() - *shownAt_;
                               // parse() takes times from 1 to 9999 only, and a median of 0 means
                               // untimed: an answer within the same millisecond is kept as 1.
                               times_.push_back(static_cast<int>(std::clamp<std::int64_t>(taken, 1, 9999)));
                           }
                           break;
                       case Judgement::Wrong: ++counts_.wrong; break;
                       case Judgement::Early: ++counts_.early; break;
                       case Judgement::Late: ++counts_.late; break;
                       }
                       // One answer per arrow: the next key is early or late.
                       shownAt_.reset();
                   },
                   [](const auto&) {},
               },
               event);
}

Reactions GameTally::reactions() const
{
    Reactions reactions = counts_;
    if (!times_.empty()) {
        reactions.median = median(times_);
        reactions.fastest = *std::min_element(times_.begin(), times_.end());
    }
    return reactions;
}

void GameTally::into(Record& game) const
{
    if (!heardAGame_) return;
    game.reactions = reactions();
    game.arrow = slowestArrow_;
}

int median(std::vector<int> times)
{
    if (times.empty()) return 0;
    // Four times give index 1, five give index 2. The vector is the function's own copy, so the
    // reordering leaves the caller's times alone.
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>((times.size() - 1) / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

}  // namespace moko::records
