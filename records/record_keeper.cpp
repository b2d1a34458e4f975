// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "records/record_keeper.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace moko::records {

RecordKeeper::RecordKeeper(Speed speed, Now now, Finished finished)
    : speed_(std::move(speed)), now_(std::move(now)), finished_(std::move(finished))
{
}

void RecordKeeper::startClicked()
{
    playing_ = true;
    ticks_ = 0;
    slowest_ = speed_();
}

void RecordKeeper::ticking()
{
    if (!playing_)
        return;
    ++ticks_;
    slowest_ = std::min(slowest_, speed_());
}

void RecordKeeper::boxOpened(std::string_view prompt, std::string_view title)
{
    if (!playing_ || (title != "GAME OVER" && title != "CONGRATURATION!!"))
        return;
    playing_ = false;
    const auto score = scoreIn(prompt);
    if (!score || ticks_ < 1)
        return;
    finished_(Record{now_(), slowest_, *score, ticks_});
}

std::optional<int> scoreIn(std::string_view prompt)
{
    constexpr std::string_view word = "SCORE";
    if (!prompt.starts_with(word))
        return std::nullopt;
    prompt.remove_prefix(word.size());
    while (prompt.starts_with(' '))
        prompt.remove_prefix(1);
    int score = -1;
    const auto [end, error] = std::from_chars(prompt.data(), prompt.data() + prompt.size(), score);
    if (error != std::errc{} || end != prompt.data() + prompt.size() || score < 0 || score > winningScore)
        return std::nullopt;
    return score;
}

}  // namespace moko::records
