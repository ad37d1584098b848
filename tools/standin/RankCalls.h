#pragma once
// The game server's rankings: wealth, prestige, best film and best artist over the world's
// rival companies and every player's company.

#include <nlohmann/json.hpp>

#include "standin/Gateway.h"

namespace standin {

void addRankCalls(HandlerTable& table);

// At most this many rows per ranking.
constexpr std::size_t kRankRows = 100;

// The ranking `type` (1 to 4) as "Vr_rank.get_rank" answers it: the rivals' rows of the world's
// rankings and the players' own, by the ranking's figure from the highest, ranks from 1.
nlohmann::json rankRows(const World& world, int type);

// Rival companies for a world seed {"count": N, "names": [...], "films": [...], "actors": [...]}:
// company i (from 1) is named by the i-th entry of "names" ("对手影业i" past its end), has one
// film ("films", else "影片i") and one artist ("actors", else "艺人i"), and figures that fall
// with i (money 100000 × (N − i + 1), prestige, film and artist scores 10 × (N − i + 1)), so
// the rankings list the companies in that order. Throws std::invalid_argument on a bad spec.
nlohmann::json rivalCompanies(const nlohmann::json& spec);

}  // namespace standin
