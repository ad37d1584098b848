/*
 * Builds the shared world as one JSON object from the static tables and a start time. makeCommon
 * seeds one random generator and hands it, with the serial source, to the builders in a fixed
 * order: companies come first because the malls and cinemas copy films out of them. The market
 * draws no random numbers, so it can also be rebuilt alone through makeMarket. Every draw and
 * serial shifts those after it, so adding or reordering one can change the rest of the world for
 * the same start time.
 */
#include "standin/Commons.h"

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "standin/Records.h"

namespace standin {

namespace {

using Json = nlohmann::json;

// Both rival name arrays are indexed up to this count without a bounds check, so each needs at
// least eight entries.
constexpr int kCompanies = 8;
constexpr int kActorStages = 9;
constexpr int kBuildingMall = 4;
constexpr int kBuildingCinema = 1;

constexpr std::array kRivalCompanies{"金星影业", "新艺电影", "天映制片", "银河影视",
                                     "南华娱乐", "星辉影业", "永盛电影", "大光明制片"};
constexpr std::array kRivalBosses{"邵逸仁", "邹文华", "何冠昌", "罗维新", "吴思远", "蔡澜生", "麦当杰", "洪金宝"};
constexpr std::array kTitleTails{"风云", "传奇", "往事", "之恋", "英雄", "秘史", "小子", "奇缘"};
constexpr std::array kScoutNames{"阿辉", "肥波", "细眉", "大只佬", "阿芬", "靓姐", "老猫", "阿权"};

// A table's rows in ascending id.
std::vector<Json> rowsOf(const Tables& tables, const char* name) {
  // The JSON object iterates its keys as text, which puts "10" before "2", so ids are parsed and
  // sorted as numbers. A key that does not start with a number makes std::stoll throw.
  std::vector<std::pair<long long, Json>> byId;
  for (const auto& [id, r] : tables.table(name).items()) byId.emplace_back(std::stoll(id), r);
  std::sort(byId.begin(), byId.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Json> rows;
  rows.reserve(byId.size());
  for (auto& [id, r] : byId) rows.push_back(std::move(r));
  return rows;
}

long long num(const Json& row, const char* key, long long fallback = 0) {
  auto it = row.find(key);
  return it != row.end() && it->is_number() ? it->get<long long>() : fallback;
}

// A rival's film, named after its theme: "武侠传奇".
Json rivalFilm(const Tables& tables, std::mt19937& rng, std::int64_t sn) {
  std::vector<Json> themes = rowsOf(tables, "film_theme");
  std::vector<Json> types = rowsOf(tables, "film_type");
  // These defaults stand when a table is empty, so the film still has the fields its readers use.
  Json film = {{"film_sn", sn},   {"film_name", "电影"}, {"film_type", 1},
               {"film_theme", 1}, {"film_score", 0},     {"set_ratings", "C"}};
  if (!types.empty()) film["film_type"] = num(types[rng() % types.size()], "film_type", 1);
  if (!themes.empty()) {
    const Json& t = themes[rng() % themes.size()];
    film["film_theme"] = num(t, "film_theme", 1);
    film["film_name"] = t.value("theme_name", "电影") + kTitleTails[rng() % kTitleTails.size()];
  }
  // The loop runs on after a match, so the last row with this type and theme sets the rating; with
  // no match it stays "C".
  for (const auto& [id, s] : tables.table("film_set").items())
    if (num(s, "film_type") == film["film_type"] && num(s, "film_theme") == film["film_theme"])
      film["set_ratings"] = s.value("set_ratings", "C");
  film["film_score"] = 600 + static_cast<int>(rng() % 1400);
  return film;
}

Json companies(const Tables& tables, std::mt19937& rng, const std::function<std::int64_t()>& serial) {
  std::vector<Json> cities = rowsOf(tables, "city");
  std::vector<Json> actors = rowsOf(tables, "actor");
  Json list = Json::array();
  for (int i = 0; i < kCompanies; ++i) {
    // The random part is smaller than the step between companies, so a lower index stays ahead in
    // money and prestige. Money runs from 2000000 to 2049999 for the first company and from 740000
    // to 789999 for the last.
    Json c = {{"company_id", 900001 + i},
              {"company_name", kRivalCompanies[i]},
              {"player_name", kRivalBosses[i]},
              {"city_id", cities.empty() ? 1 : num(cities[i % cities.size()], "city_id", 1)},
              {"money", 2000000 - 180000 * i + static_cast<int>(rng() % 50000)},
              {"prestige", 9000 - 900 * i + static_cast<int>(rng() % 300)},
              {"films", Json::array()},
              {"actors", Json::array()}};
    for (int f = 0; f < 2; ++f) c["films"].push_back(rivalFilm(tables, rng, serial()));
    if (!actors.empty()) {
      // Steps of three spread the artists and wrap at the end: with 10 actors the companies take
      // indexes 0, 3, 6, 9, 2, 5, 8 and 1.
      const Json& a = actors[(std::size_t{3} * i) % actors.size()];
      c["actors"].push_back({{"actor_id", num(a, "actor_id")},
                             {"actor_name", a.value("actor_name", "")},
                             {"score", 300 + static_cast<int>(rng() % 700)}});
    }
    list.push_back(std::move(c));
  }
  return list;
}

// Generic candidates: no table row, figures by stage. Stage 1 fits a new company's purse.
constexpr std::array kGenericDirectors{"陈国强", "李美玲", "张耀明"};
constexpr std::array kGenericScenarists{"梁文笔", "黄小雯", "吴子墨"};
// The generic name arrays are indexed by stage - 1, so both need this many entries.
constexpr int kStages = 3;

Json genericStaff(const char* list, const char* idKey, const char* name, int stage, std::int64_t sn) {
  // Stage 1 gives talents 12, 8, 10 and 6 with efficiency 20; stage 3 gives 32, 28, 30 and 26 with
  // efficiency 60.
  const int base = 2 + 10 * stage;
  return {{idKey, 0},
          {std::string(list) + "_sn", sn},
          {std::string(list) + "_name", name},
          {"sex", stage == 2 ? 2 : 1},
          {"head_id", 60 + stage},
          {"talent1", base},
          {"talent2", base - 4},
          {"talent3", base - 2},
          {"talent4", base - 6},
          {"efficiency", 20 * stage}};
}

// Every stage is on offer: generic candidates first, then the first named ones of each stage.
Json market(const Tables& tables, std::int64_t now, const std::function<std::int64_t()>& serial) {
  Json m = {{"refresh_time", now + kMarketRefreshSeconds},
            {"actor", Json::array()},
            {"director", Json::array()},
            {"scenarist", Json::array()},
            {"searcher", Json::array()}};
  // Offers up to perStage rows for each stage, rescanning the sorted table per stage, so rows come
  // out grouped by stage and then by id. A stage with too few rows is left short.
  auto pick = [&](const char* table, const char* stageKey, const char* list, const char* idKey, int stages,
                  std::size_t perStage) {
    for (int stage = 1; stage <= stages; ++stage) {
      std::size_t taken = 0;
      for (const Json& r : rowsOf(tables, table)) {
        if (taken >= perStage) break;
        // A row without the enabled key counts as enabled, and one without a stage as stage 1.
        if (num(r, "enabled", 1) == 0 || num(r, stageKey, 1) != stage) continue;
        Json given = {{idKey, num(r, idKey)}, {std::string(list) + "_sn", serial()}};
        m[list].push_back(makeRecord(tables, std::string(list) + "_list", given, 0, now));
        ++taken;
      }
    }
  };
  for (int stage = 1; stage <= kStages; ++stage) {
    m["director"].push_back(
        makeRecord(tables, "director_list",
                   genericStaff("director", "director_id", kGenericDirectors[stage - 1], stage, serial()), 0, now));
    m["scenarist"].push_back(
        makeRecord(tables, "scenarist_list",
                   genericStaff("scenarist", "scenarist_id", kGenericScenarists[stage - 1], stage, serial()), 0, now));
  }
  pick("actor", "actor_stage", "actor", "actor_id", kActorStages, 1);
  pick("director", "director_stage", "director", "director_id", kStages, 2);
  pick("scenarist", "scenarist_stage", "scenarist", "scenarist_id", kStages, 2);
  for (int i = 0; i < 4; ++i) {
    // The scouts trade one talent for another: talent1 climbs 10, 15, 20, 25 while talent2 falls
    // 25, 20, 15, 10.
    Json given = {{"searcher_sn", serial()}, {"searcher_name", kScoutNames[i]}, {"sex", i % 3 == 2 ? 2 : 1},
                  {"head_id", 101 + i},      {"talent1", 10 + 5 * i},           {"talent2", 25 - 5 * i},
                  {"talent3", 15},           {"talent4", 10 + 3 * i},           {"efficiency", 90 + 5 * i}};
    m["searcher"].push_back(makeRecord(tables, "searcher_list", given, 0, now));
  }
  return m;
}

}  // namespace

Json makeMarket(const Tables& tables, std::int64_t now, const std::function<std::int64_t()>& serial) {
  return market(tables, now, serial);
}

namespace {

Json rivalSaleFilm(const Json& company, std::size_t which) {
  // The index wraps, so with two films a request for the third gives the first again. A company
  // without films gives an empty object, whose film_sn the callers read as 0.
  const Json& films = company["films"];
  return films.empty() ? Json::object() : films[which % films.size()];
}

Json malls(const Tables& tables, std::mt19937& rng, std::int64_t now, const Json& rivals,
           const std::function<std::int64_t()>& serial) {
  Json out = Json::object();
  std::vector<Json> shelves = rowsOf(tables, "shelf");
  for (const Json& b : rowsOf(tables, "street_building")) {
    if (num(b, "street_building_type") != kBuildingMall) continue;
    long long id = num(b, "street_building_id");
    Json machines = Json::array();
    for (const Json& s : shelves) {
      if (num(s, "street_building_id") != id) continue;
      long long shelf = num(s, "shelf_id");
      Json machine = {
          {"shelf_id", shelf}, {"ct", static_cast<double>(num(s, "base")) / 100.0}, {"sales", Json::array()}};
      // The shelf id decides the number of sales: shelf 6 gets two, shelf 4 none. In building 12,
      // shelf 6 starts at rival 18 % 8 = 2 and goes on to 3, so neighbouring shelves start with
      // different companies.
      for (long long k = 0; k < shelf % 4 && !rivals.empty(); ++k) {
        const Json& c = rivals[(id + shelf + k) % rivals.size()];
        Json film = rivalSaleFilm(c, k);
        // A sale holds copies of the company's name and film, so later changes to the companies do
        // not reach it. Its event_time falls 2 to 47 hours after now.
        machine["sales"].push_back({{"sell_sn", serial()},
                                    {"player_id", c["company_id"]},
                                    {"goods_sn", film.value("film_sn", 0)},
                                    {"film_sn", film.value("film_sn", 0)},
                                    {"street_building_id", id},
                                    {"shelf_id", shelf},
                                    {"sell_quantity", 100 + static_cast<int>(rng() % 400)},
                                    {"sell_speed", 40 + static_cast<int>(rng() % 160)},
                                    {"event_time", now + 3600 * (2 + static_cast<std::int64_t>(rng() % 46))},
                                    {"company_name", c["company_name"]},
                                    {"film", film}});
      }
      machines.push_back(std::move(machine));
    }
    out[std::to_string(id)] = {{"street_building_level", num(b, "street_building_level", 1)}, {"machines", machines}};
  }
  return out;
}

Json cinemas(const Tables& tables, std::mt19937& rng, std::int64_t now, const Json& rivals,
             const std::function<std::int64_t()>& serial) {
  Json out = Json::object();
  for (const Json& b : rowsOf(tables, "street_building")) {
    if (num(b, "street_building_type") != kBuildingCinema) continue;
    long long id = num(b, "street_building_id");
    Json showings = Json::array();
    // The building id gives one to three showings: building 5 gets three, from rivals 5, 7 and 9 %
    // 8 = 1.
    for (long long k = 0; k < 1 + id % 3 && !rivals.empty(); ++k) {
      const Json& c = rivals[(id + 2 * k) % rivals.size()];
      // Starts at a company's second film, where the malls start at its first.
      Json film = rivalSaleFilm(c, k + 1);
      showings.push_back({{"broadcast_sn", serial()},
                          {"player_id", c["company_id"]},
                          {"film_sn", film.value("film_sn", 0)},
                          {"street_building_id", id},
                          {"gain", 20000 + static_cast<int>(rng() % 80000)},
                          {"event_time", now + 3600 * (1 + static_cast<std::int64_t>(rng() % 23))},
                          {"company_name", c["company_name"]},
                          {"film", film}});
    }
    out[std::to_string(id)] = {{"street_building_level", num(b, "street_building_level", 1)}, {"showings", showings}};
  }
  return out;
}

}  // namespace

Json rankCompanies(const Json& companies) {
  Json wealth = Json::array(), prestige = Json::array(), films = Json::array(), artists = Json::array();
  for (const Json& c : companies) {
    std::string name = c.value("company_name", "");
    wealth.push_back({{"company_name", name}, {"money", c.value("money", 0.0)}});
    prestige.push_back({{"company_name", name}, {"prestige", c.value("prestige", 0)}});
    for (const Json& f : c.value("films", Json::array()))
      films.push_back(
          {{"company_name", name}, {"film_name", f.value("film_name", "")}, {"film_score", f.value("film_score", 0)}});
    for (const Json& a : c.value("actors", Json::array()))
      artists.push_back(
          {{"company_name", name}, {"actor_name", a.value("actor_name", "")}, {"score", a.value("score", 0)}});
  }
  // Sorts a copy from highest to lowest. Ties keep their incoming order and still get different
  // ranks, so 80, 80, 50 become 1, 2, 3.
  auto ranked = [](Json list, const char* by) {
    std::stable_sort(list.begin(), list.end(),
                     [by](const Json& a, const Json& b) { return a[by].get<double>() > b[by].get<double>(); });
    int rank = 0;
    for (Json& r : list) r["rank"] = ++rank;
    return list;
  };
  return {{"1", ranked(wealth, "money")},
          {"2", ranked(prestige, "prestige")},
          {"3", ranked(films, "film_score")},
          {"4", ranked(artists, "score")}};
}

Json makeCommon(const Tables& tables, std::int64_t now, const std::function<std::int64_t()>& serial) {
  // Only the low 32 bits of the start time reach the seed.
  std::mt19937 rng(static_cast<std::uint32_t>(now));
  Json rivals = companies(tables, rng, serial);
  // A braced list evaluates its entries from left to right, which keeps the order of draws and
  // serials fixed. The rankings are a snapshot: once companies change, rankCompanies has to run
  // again.
  Json w = {{"companies", rivals},
            {"market", makeMarket(tables, now, serial)},
            {"malls", malls(tables, rng, now, rivals, serial)},
            {"cinemas", cinemas(tables, rng, now, rivals, serial)},
            {"rankings", rankCompanies(rivals)}};
  return w;
}

}  // namespace standin
