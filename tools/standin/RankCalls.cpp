/*
 * Builds a ranking on request from the rival rows kept in the world's common data and from rows
 * made afresh out of each player's record and lists. One sort by a shared figure key orders both
 * together, and the cut to the row limit and the numbering follow it. A separate builder makes
 * rival companies from a seed, checking the whole seed before it creates any.
 */
#include "standin/RankCalls.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "standin/FilmCalls.h"
#include "standin/StateFile.h"

namespace standin {

namespace {

using Json = nlohmann::json;

// The figure a ranking orders by.
const char* figureOf(int type) {
  // The keys must match those addPlayerRows writes; a mismatch would not fail but sort those rows
  // as 0.
  switch (type) {
    case 1:
      return "money";
    case 2:
      return "prestige";
    case 3:
      return "film_score";
    default:
      return "score";
  }
}

double figure(const Json& row, const char* key) {
  // A missing or non-numeric figure counts as 0, so an incomplete row sinks below the positive
  // ones instead of throwing.
  const auto it = row.find(key);
  return it != row.end() && it->is_number() ? it->get<double>() : 0.0;
}

// A player's rows: the company itself for wealth and prestige, each released film, each artist
// by the sum of the four completions.
void addPlayerRows(const Player& p, int type, Json& rows) {
  const std::string company = p.record.get("company_name").toString();
  // A player without a company name is left out of all four rankings.
  if (company.empty()) return;
  switch (type) {
    case 1:
      rows.push_back({{"company_name", company}, {"money", p.record.get("money").toNumber()}});
      break;
    case 2:
      rows.push_back({{"company_name", company}, {"prestige", p.record.get("prestige").toInt()}});
      break;
    case 3:
      for (const Json& f : p.lists.value("film_list", Json::array()))
        if (f.value("status", 0) == 3)
          rows.push_back({{"company_name", company},
                          {"film_name", f.value("film_name", "")},
                          {"film_score", f.value("film_score", 0)}});
      break;
    default:
      for (const Json& a : p.lists.value("actor_list", Json::array())) {
        double sum = 0;
        // The fractions are added first and cut once: 10.6 + 10.6 + 0 + 0 is 21.2 and scores 21,
        // not 20.
        for (int k = 1; k <= 4; ++k) sum += actorCompletion(a, k);
        rows.push_back({{"company_name", company},
                        {"actor_name", a.value("actor_name", "")},
                        {"score", static_cast<std::int64_t>(sum)}});
      }
      break;
  }
}

rt::Value getRank(Call& c) {
  c.player();  // signed in, with the world settled
  const rt::Value arg = c.arg(0);
  const std::int64_t type = arg.isNumber() ? arg.toInt64() : 0;
  if (type < 1 || type > 4) throw CallError{1, "PHP:没有这个排行榜"};
  // rankRows takes the world as const and only reads its common data, so this has to come first.
  c.world.ensureCommon();
  return jsonToValue(rankRows(c.world, static_cast<int>(type)));
}

}  // namespace

Json rankRows(const World& world, int type) {
  Json rows = Json::array();
  const Json& rankings = world.common.value("rankings", Json::object());
  for (const Json& r : rankings.value(std::to_string(type), Json::array())) {
    Json row = r;
    row.erase("rank");
    rows.push_back(std::move(row));
  }
  for (const auto& [id, p] : world.players()) addPlayerRows(p, type, rows);
  const char* key = figureOf(type);
  // Stable, so on equal figures the rivals stay ahead of the players, having been added first.
  std::stable_sort(rows.begin(), rows.end(),
                   [key](const Json& a, const Json& b) { return figure(a, key) > figure(b, key); });
  // Players' rows are appended after the rivals', so cutting before the sort could drop a leading
  // player.
  if (rows.size() > kRankRows) rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(kRankRows), rows.end());
  int rank = 0;
  // Equal figures still get different ranks: 90, 90, 80 become 1, 2, 3.
  for (Json& r : rows) r["rank"] = ++rank;
  return rows;
}

Json rivalCompanies(const Json& spec) {
  if (!spec.is_object()) throw std::invalid_argument("rivals must be a map (count, names, films, actors)");
  for (const auto& [k, v] : spec.items()) {
    if (k == "count") {
      if (!v.is_number_integer() || v.get<std::int64_t>() < 0 || v.get<std::int64_t>() > 10000)
        throw std::invalid_argument("rivals count must be a whole number from 0 to 10000");
    } else if (k == "names" || k == "films" || k == "actors") {
      if (!v.is_array() || !std::all_of(v.begin(), v.end(), [](const Json& n) { return n.is_string(); }))
        throw std::invalid_argument("rivals " + k + " must be a list of texts");
    } else {
      throw std::invalid_argument("rivals have no " + k + " (count, names, films, actors)");
    }
  }
  const auto count = spec.value("count", std::int64_t{0});
  auto nameAt = [&spec](const char* list, std::int64_t i, const std::string& fallback) {
    // A const JSON object must not be indexed by a missing key, so an absent list becomes an empty
    // array and every name falls back.
    const Json& names = spec.contains(list) ? spec[list] : Json::array();
    return static_cast<std::size_t>(i) < names.size() ? names[static_cast<std::size_t>(i)].get<std::string>()
                                                      : fallback;
  };
  Json companies = Json::array();
  for (std::int64_t i = 0; i < count; ++i) {
    const std::string n = std::to_string(i + 1);
    // With count 3 the weights are 3, 2, 1: money runs 300000, 200000, 100000 and prestige 30, 20,
    // 10, so even the last company has positive figures.
    const std::int64_t weight = count - i;
    companies.push_back(
        {{"company_id", 900000 + i + 1},
         {"company_name", nameAt("names", i, "对手影业" + n)},
         {"player_name", "对手" + n},
         {"city_id", 1},
         {"money", static_cast<double>(weight * 100000)},
         {"prestige", weight * 10},
         {"films", Json::array({{{"film_sn", 800000 + i + 1},
                                 {"film_name", nameAt("films", i, "影片" + n)},
                                 {"film_type", 1},
                                 {"film_theme", 1},
                                 {"film_score", weight * 10}}})},
         {"actors",
          Json::array({{{"actor_id", 0}, {"actor_name", nameAt("actors", i, "艺人" + n)}, {"score", weight * 10}}})}});
  }
  return companies;
}

void addRankCalls(HandlerTable& t) { t["Vr_rank.get_rank"] = getRank; }

}  // namespace standin
