#pragma once
// The world every player shares, made from the static tables: rival companies with their films
// and artists, the talent market's candidates, the malls' machines with rivals' CD sales, the
// cinemas with rivals' showings, and the four rankings. The same tables and start time give the
// same world.

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>

#include "standin/Tables.h"

namespace standin {

// Keys: "companies", "market", "malls", "cinemas", "rankings" (see Standin.h for their shape).
// `serial` hands out the candidates' and sales' serials.
nlohmann::json makeCommon(const Tables& tables, std::int64_t now, const std::function<std::int64_t()>& serial);

// The four rankings ("1" wealth, "2" prestige, "3" best film, "4" best artist) of `companies`.
nlohmann::json rankCompanies(const nlohmann::json& companies);

// The talent market's candidate lists of every kind, renewed `kMarketRefreshSeconds` after `now`.
nlohmann::json makeMarket(const Tables& tables, std::int64_t now, const std::function<std::int64_t()>& serial);

// How long the talent market keeps its candidates.
constexpr std::int64_t kMarketRefreshSeconds = std::int64_t{4} * 3600;

}  // namespace standin
