// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "records/best_games.h"

#include <algorithm>

namespace moko::records {

bool ranks(const Record& game) { return game.score > 0 && offeredSpeed(game.speed) && offeredArrow(game.arrow); }

int BestGames::add(const Record& game)
{
    if (!ranks(game)) return 0;
    auto& table = tables_[kindOf(game)];
    // Most games read from a long file do not enter: one comparison with the tenth tells.
    if (table.size() == kept && !better(game, table.back())) return 0;
    // After every equal game already there: the first to get there keeps the place.
    const auto at = std::upper_bound(table.begin(), table.end(), game, better);
    const auto place = at - table.begin();
    table.insert(at, game);
    if (table.size() > kept) table.pop_back();
    return static_cast<int>(place) + 1;
}

int BestGames::placeOf(const Record& game) const
{
    const auto table = of(kindOf(game));
    const auto at = std::find(table.begin(), table.end(), game);
    return at == table.end() ? 0 : static_cast<int>(at - table.begin()) + 1;
}

std::span<const Record> BestGames::of(Kind kind) const
{
    const auto found = tables_.find(kind);
    if (found == tables_.end()) return {};
    return found->second;
}

std::vector<Kind> BestGames::played() const
{
    std::vector<Kind> kinds;
    for (const auto& [kind, table] : tables_) kinds.push_back(kind);
    return kinds;
}

}  // namespace moko::records
