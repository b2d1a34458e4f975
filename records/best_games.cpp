// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "records/best_games.h"

#include <algorithm>

namespace moko::records {

namespace {

std::size_t tableOf(int speed) { return static_cast<std::size_t>(fastestSpeed - speed); }

}  // namespace

int BestGames::add(const Record& game)
{
    if (!offeredSpeed(game.speed))
        return 0;
    auto& table = tables_[tableOf(game.speed)];
    // Most games read from a long file do not enter: one comparison with the tenth tells.
    if (table.size() == kept && !better(game, table.back()))
        return 0;
    // After every equal game already there: the first to get there keeps the place.
    const auto at = std::upper_bound(table.begin(), table.end(), game, better);
    const auto place = at - table.begin();
    table.insert(at, game);
    if (table.size() > kept)
        table.pop_back();
    return static_cast<int>(place) + 1;
}

int BestGames::placeOf(const Record& game) const
{
    const auto table = of(game.speed);
    const auto at = std::find(table.begin(), table.end(), game);
    return at == table.end() ? 0 : static_cast<int>(at - table.begin()) + 1;
}

std::span<const Record> BestGames::of(int speed) const
{
    if (!offeredSpeed(speed))
        return {};
    return tables_[tableOf(speed)];
}

std::vector<int> BestGames::played() const
{
    std::vector<int> speeds;
    for (int speed = fastestSpeed; speed >= slowestSpeed; --speed)
        if (!tables_[tableOf(speed)].empty())
            speeds.push_back(speed);
    return speeds;
}

bool BestGames::empty() const
{
    return std::all_of(tables_.begin(), tables_.end(), [](const auto& table) { return table.empty(); });
}

}  // namespace moko::records
