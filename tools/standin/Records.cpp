/*
 * Makes complete list records out of partial ones, in three layers where the later wins: fixed
 * defaults, the table row the given id points to, and the caller's own fields. The defaults also
 * act as the schema, since the names and value kinds a caller may give are checked against them.
 * Beside this stands a catalogue of the lists, with the serial field and update key of each. The
 * catalogue and the defaults are keyed by the same list names and have to grow together.
 */
#include "standin/Records.h"

#include <stdexcept>

namespace standin {

namespace {

using Json = nlohmann::json;

// `quest_list` must stay last, because listKinds leaves out the last entry by position; a new list
// goes above it. Its update key is spelt exactly as in advanceQuests, and the two must stay equal.
const std::vector<ListKind> kKinds = {
    {"actor_list", "actor_sn", "update_actor"},
    {"director_list", "director_sn", "update_director"},
    {"film_broadcast", "broadcast_sn", ""},
    {"film_list", "film_sn", "update_film"},
    {"film_produce", "produce_sn", ""},
    {"film_sell", "sell_sn", ""},
    {"item_list", "item_sn", "update_items"},
    {"news_list", "news_sn", ""},
    {"scenarist_list", "scenarist_sn", "update_scenarist"},
    {"search_list", "search_sn", "update_search"},
    {"searcher_list", "searcher_sn", "update_searcher"},
    {"work_list", "work_sn", ""},
    {"result_list", "result_sn", "update_result"},
    {"quest_list", "quest_sn", "update_quset"},
};

// Directors, scenarists and searchers share one shape and differ only in the names of three
// fields. A null `idField` leaves the id out altogether, so a searcher record given an id field is
// refused by makeRecord as unknown.
Json staffDefaults(const char* serial, const char* idField, const char* nameField) {
  Json r = {{serial, 0},    {"player_id", 0},   {"status", 1},      {"status_time", 0}, {nameField, ""},
            {"sex", 1},     {"head_id", 0},     {"talent1", 0},     {"talent2", 0},     {"talent3", 0},
            {"talent4", 0}, {"proficiency", 0}, {"efficiency", 100}};
  if (idField) r[idField] = 0;
  return r;
}

// Whatever is absent here cannot be given to makeRecord, and the kind of each value decides what
// is accepted: 0 asks for a number, "" for a text. A new field of a record therefore starts with a
// default of the right kind.
Json defaults(const std::string& key, std::int64_t now) {
  if (key == "actor_list") {
    // The defaults do not follow one another: a caller that gives level 5 but no `hp` still gets
    // 102.
    Json r = {{"actor_sn", 0},
              {"player_id", 0},
              {"status", 1},
              {"status_time", 0},
              {"level", 1},
              {"exp", 0},
              {"hp", 102},  // full at level 1: 100 + 2 per level
              {"hp_update_time", now},
              {"appraisal", 0},
              {"fans", 0},
              {"superstar_id", 0},
              {"actor_id", 0},
              {"head_id", 0},
              {"actor_name", ""},
              {"stage_name", ""},
              {"origin_id", 0},
              {"constellation_id", 0},
              {"birthday", 0},
              {"sex", 1},
              {"growth", 1.0},
              {"growth_add", 0.0},
              {"talent", ""},
              {"exp_buff", 0},
              {"exp_buff_time", 0},
              {"completion_buff", 0},
              {"completion_buff_time", 0}};
    for (int k = 1; k <= 4; ++k) {
      std::string n = std::to_string(k);
      // Adds twenty numeric fields, five for each k; for k = 1 they are talent1, talent1_add,
      // completion1_init, completion1_add and proficiency1.
      for (const std::string& f : {"talent" + n, "talent" + n + "_add", "completion" + n + "_init",
                                   "completion" + n + "_add", "proficiency" + n})
        r[f] = 0;
    }
    return r;
  }
  if (key == "director_list") return staffDefaults("director_sn", "director_id", "director_name");
  if (key == "scenarist_list") return staffDefaults("scenarist_sn", "scenarist_id", "scenarist_name");
  if (key == "searcher_list") return staffDefaults("searcher_sn", nullptr, "searcher_name");
  // The JSON library reads a braced list as an object only when each entry is a pair that begins
  // with a text, so one entry of another shape would turn the record into an array.
  if (key == "film_list")
    return {{"film_sn", 0},           {"player_id", 0},        {"status", 0},          {"status_time", 0},
            {"film_name", ""},        {"film_type", 1},        {"film_theme", 1},      {"is_epic", 0},
            {"scenarist_sn", 0},      {"scenarist", ""},       {"director_sn", 0},     {"director", ""},
            {"actor_sn", 0},          {"actor", ""},           {"actor_appraisal", 0}, {"actor_fans", 0},
            {"film_score", 0},        {"screenplay_score", 0}, {"need_money", 0},      {"award_prestige", 0},
            {"set_ratings", "C"},     {"set_need", 0},         {"create_time", now},   {"ordinary_quantity", 0},
            {"paramount_quantity", 0}};
  if (key == "film_produce")
    return {{"produce_sn", 0},   {"player_id", 0},        {"film_sn", 0},
            {"produce_type", 1}, {"produce_quantity", 0}, {"event_time", 0}};
  if (key == "search_list")
    return {{"search_sn", 0}, {"player_id", 0},   {"search_id", 1},   {"searcher_sn", 0},
            {"status", 0},    {"status_time", 0}, {"result_type", 0}, {"result", 0}};
  if (key == "item_list") return {{"item_sn", 0}, {"player_id", 0}, {"item_id", 0}, {"quantity", 1}};
  if (key == "work_list")
    return {{"work_sn", 0},           {"player_id", 0},   {"actor_sn", 0},       {"work_id", 0}, {"award_exp", 0},
            {"award_proficiency", 0}, {"award_money", 0}, {"award_prestige", 0}, {"end_time", 0}};
  if (key == "quest_list")
    return {{"quest_sn", 0},         {"player_id", 0},   {"quest_id", 0}, {"status", 0},
            {"condition_finish", 0}, {"accept_time", 0}, {"end_time", 0}};
  // The one kind without a `player_id`, which is why makeRecord looks for that field before
  // setting it.
  if (key == "news_list")
    return {{"news_sn", 0}, {"news_id", 0}, {"add_time", now}, {"start_time", now}, {"stop_time", 0}, {"param", ""}};
  if (key == "result_list")
    return {{"result_sn", 0}, {"player_id", 0}, {"result_type", 1},  {"event_id", 0},
            {"event_sn", 0},  {"text", ""},     {"event_time", now}, {"result_status", 0}};
  if (key == "film_broadcast")
    return {{"broadcast_sn", 0}, {"player_id", 0},  {"film_sn", 0},       {"street_building_id", 0},
            {"gain", 0},         {"event_time", 0}, {"company_name", ""}, {"film", Json::object()}};
  if (key == "film_sell")
    return {{"sell_sn", 0},       {"player_id", 0},  {"film_sn", 0},    {"street_building_id", 0}, {"shelf_id", 0},
            {"sell_quantity", 0}, {"sell_speed", 0}, {"event_time", 0}, {"company_name", ""}};
  // makeRecord relies on this throw to refuse an unknown list name, as it does not consult the
  // catalogue itself.
  throw std::invalid_argument("no list " + key);
}

// What a table row gives a record of its kind; the record's own names where they differ.
void fromRow(const Tables& tables, const std::string& key, Json& r) {
  // Each pair is the record's field first, the table's column second. A null row changes nothing
  // and a column the row lacks leaves the default standing, so a sparse table still gives a whole
  // record.
  auto copy = [&](const Json& row, std::initializer_list<std::pair<const char*, const char*>> fields) {
    if (row.is_null()) return;
    for (auto [to, from] : fields)
      if (row.contains(from)) r[to] = row[from];
  };
  if (key == "actor_list") {
    // The id must already be in `r`, which makeRecord sees to. The table's completion1 to
    // completion4 land in the `_init` fields, while the `_add` fields keep their 0.
    copy(tables.row("actor", r["actor_id"].get<long long>()), {{"head_id", "head_id"},
                                                               {"actor_name", "actor_name"},
                                                               {"stage_name", "stage_name"},
                                                               {"origin_id", "origin_id"},
                                                               {"constellation_id", "constellation_id"},
                                                               {"birthday", "birthday"},
                                                               {"sex", "sex"},
                                                               {"growth", "growth"},
                                                               {"talent1", "talent1"},
                                                               {"talent2", "talent2"},
                                                               {"talent3", "talent3"},
                                                               {"talent4", "talent4"},
                                                               {"completion1_init", "completion1"},
                                                               {"completion2_init", "completion2"},
                                                               {"completion3_init", "completion3"},
                                                               {"completion4_init", "completion4"},
                                                               {"talent", "talent"}});
  } else if (key == "director_list" || key == "scenarist_list") {
    // The singular kind names the table and builds the field names too: "director" gives
    // director_id and director_name.
    std::string kind = key == "director_list" ? "director" : "scenarist";
    std::string name = kind + "_name";
    copy(tables.row(kind, r[kind + "_id"].get<long long>()), {{name.c_str(), name.c_str()},
                                                              {"sex", "sex"},
                                                              {"head_id", "head_id"},
                                                              {"talent1", "talent1"},
                                                              {"talent2", "talent2"},
                                                              {"talent3", "talent3"},
                                                              {"talent4", "talent4"},
                                                              {"efficiency", "efficiency"}});
  }
}

// Null means the kind takes nothing from a table. A list named here also needs its branch in
// fromRow, or its id would be stored without filling any other field.
const char* idField(const std::string& key) {
  if (key == "actor_list") return "actor_id";
  if (key == "director_list") return "director_id";
  if (key == "scenarist_list") return "scenarist_id";
  return nullptr;
}

}  // namespace

const std::vector<ListKind>& listKinds() {
  // Copied once, at the first call, so callers share one vector and may keep references to it.
  static const std::vector<ListKind> kinds(kKinds.begin(), kKinds.end() - 1);
  return kinds;
}

// Searches the full catalogue, `quest_list` included, unlike listKinds; an unknown name gives
// null, which the caller has to check.
const ListKind* listKind(const std::string& key) {
  for (const ListKind& k : kKinds)
    if (key == k.key) return &k;
  return nullptr;
}

Json makeRecord(const Tables& tables, const std::string& key, const Json& given, int playerId, std::int64_t now) {
  if (!given.is_object()) throw std::invalid_argument(key + ": a record is an object, not " + given.dump());
  Json r = defaults(key, now);
  for (const auto& [k, v] : given.items()) {
    auto field = r.find(k);
    if (field == r.end()) throw std::invalid_argument(key + ": a record has no field " + k);
    // Whole and fractional numbers pass for each other, but true or "5" for a number field is
    // refused.
    if (field->is_number() != v.is_number() || field->is_string() != v.is_string())
      throw std::invalid_argument(key + ": " + k + " must be " +
                                  (field->is_string()   ? "a text"
                                   : field->is_number() ? "a number"
                                                        : "a map"));
  }
  // Set before the given fields are applied, so a `player_id` in `given` overrides the argument.
  if (r.contains("player_id")) r["player_id"] = playerId;
  // Only an id the caller gave selects a row; the default id 0 is never looked up. An id written
  // as 3.0 passes the kind check but selects no row, as it is not an integer.
  if (const char* id = idField(key); id && given.contains(id) && given[id].is_number_integer()) {
    r[id] = given[id];
    fromRow(tables, key, r);
  }
  // Comes last so that the caller beats the table: with sex 2 given and sex 1 in the row, the
  // record keeps 2.
  for (const auto& [k, v] : given.items()) r[k] = v;
  return r;
}

}  // namespace standin
