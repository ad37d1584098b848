/*
 * Turns a test's JSON into player or world state and reads a player's state back in the same
 * shape. Seeding works on a copy: each part is checked and completed there, and the copy is moved
 * into place only after the last part has passed. A refusal is thrown before that point, so the
 * lists, counters and common parts being seeded keep their old contents.
 */
#include "standin/Seeding.h"

#include <set>
#include <stdexcept>

#include "standin/Commons.h"
#include "standin/PlayerCalls.h"
#include "standin/RankCalls.h"
#include "standin/Records.h"
#include "standin/StateFile.h"

namespace standin {

namespace {

using Json = nlohmann::json;

[[noreturn]] void refuse(const std::string& why) { throw std::invalid_argument(why); }

Json asList(const std::string& key, const Json& v) {
  if (v.is_object()) return Json::array({v});
  if (!v.is_array()) refuse(key + " must be a list of records");
  return v;
}

// Completes the records of one list and gives each a serial unique in the list.
Json records(World& world, const std::string& key, const Json& given, int playerId) {
  const ListKind* kind = listKind(key);
  Json out = Json::array();
  std::set<std::int64_t> seen;
  for (const Json& g : asList(key, given)) {
    Json r = makeRecord(world.tables(), key, g, playerId, world.now());
    // A reference into the record, so assigning a serial below writes it there.
    Json& sn = r[kind->serial];
    if (!sn.is_number_integer()) refuse(key + ": " + kind->serial + " must be a whole number");
    // A serial of 0 stands for none given: a quest then takes its quest_id, other records draw a
    // new one from the world.
    if (sn.get<std::int64_t>() == 0) sn = key == "quest_list" ? r["quest_id"].get<std::int64_t>() : world.nextSerial();
    // Checked after serials are filled in, so a drawn serial that meets a given one is refused
    // too.
    if (!seen.insert(sn.get<std::int64_t>()).second)
      refuse(key + ": two records with " + kind->serial + " " + sn.dump());
    out.push_back(std::move(r));
  }
  return out;
}

Json counters(const Json& v) {
  if (!v.is_object()) refuse("player_op must be a map of counters");
  // Takes the counters either wrapped in update_op or bare.
  const Json& c = v.contains("update_op") ? v["update_op"] : v;
  if (!c.is_object()) refuse("player_op's update_op must be a map of counters");
  for (const auto& [k, n] : c.items()) {
    bool known = false;
    // Compares the key as text, so "01" is refused although "1" is a counter.
    for (int i = 1; i <= 17; ++i) known = known || k == std::to_string(i);
    if (!known) refuse("player_op has no counter " + k + " (keys \"1\" to \"17\")");
    if (!n.is_number_integer()) refuse("player_op counter " + k + " must be a whole number");
  }
  return c;
}

// A seed can change fields but not add them, and a text must stay a text and a number a number.
void checkFields(const rt::Value& record, const Json& fields) {
  if (!fields.is_object()) refuse("player must be a map of fields");
  for (const auto& [k, v] : fields.items()) {
    rt::Value old = record.get(k);
    if (old.isUndefined()) refuse("player has no field " + k);
    if (old.isString() != v.is_string() || (old.isNumber() && !v.is_number()))
      refuse("player field " + k + " must be " + (old.isString() ? "a text" : "a number"));
  }
}

void checkServerStart(const Json& v) {
  if (!v.is_number_integer()) refuse("server_start must be Unix seconds");
}

// Candidates use the same list kinds as a player's staff, "actor" becoming "actor_list", but are
// made with player id 0.
Json staffList(World& world, const std::string& kind, const Json& given) {
  Json out = Json::array();
  for (const Json& r : records(world, kind + "_list", given, 0)) out.push_back(r);
  return out;
}

}  // namespace

void seedPlayer(World& world, Player& player, const Json& data) {
  if (!data.is_object()) refuse("a seed is a map of lists and records");
  Player next = player;  // the lists are JSON values: a deep copy, applied only when all is good
  // Fields and quests wait here until the whole seed has passed, as the player's record and quests
  // are written only at the end.
  rt::Value fields;
  std::optional<rt::Value> quests;
  for (const auto& [key, v] : data.items()) {
    if (key == "player") {
      checkFields(player.record, v);
      fields = jsonToValue(v);
    } else if (key == "player_op") {
      Json c = counters(v);
      // Sets single counters, so those the seed does not name keep their values.
      for (const auto& [k, n] : c.items()) next.op[k] = n;
    } else if (key == "server_start") {
      checkServerStart(v);
    } else if (key == "quest_list") {
      // Needs its own branch ahead of the general one: quest_list is a list kind too, but quests
      // are kept outside player.lists.
      quests = jsonToValue(records(world, key, v, player.playerId));
    } else if (listKind(key)) {
      next.lists[key] = records(world, key, v, player.playerId);
    } else {
      refuse("a player has no list or record " + key);
    }
  }
  // Goes over the merged lists, not the seed, so the serials of lists the seed leaves alone are
  // reported as well.
  for (const auto& [key, list] : next.lists.items())
    for (const Json& r : list) world.noteSerial(r.value(listKind(key)->serial, std::int64_t{0}));
  if (data.contains("server_start")) world.setServerStart(data["server_start"].get<std::int64_t>());
  player.lists = std::move(next.lists);
  player.op = std::move(next.op);
  if (quests) player.quests = *quests;
  if (fields.isMap()) fields.forEach([&](const std::string& k, const rt::Value& x) { player.record.set(k, x); });
}

void seedWorld(World& world, const Json& data) {
  if (!data.is_object()) refuse("a world seed is a map of parts");
  // Must come before the copy, so that parts the seed does not name are carried over from a
  // prepared world.
  world.ensureCommon();
  Json next = world.common;
  for (const auto& [key, v] : data.items()) {
    if (key == "companies" || key == "rankings" || key == "malls" || key == "cinemas") {
      if (key == "companies" ? !v.is_array() : !v.is_object())
        refuse(key + (key == "companies" ? " must be a list" : " must be a map"));
      next[key] = v;
    } else if (key == "market") {
      if (!v.is_object()) refuse("market must be a map");
      // Starts from the present market, so a seed with only "actor" keeps the other candidates and
      // the refresh time.
      Json m = next.value("market", Json::object());
      for (const auto& [part, x] : v.items()) {
        if (part == "refresh_time") {
          if (!x.is_number_integer()) refuse("market refresh_time must be Unix seconds");
          m[part] = x;
        } else if (part == "actor" || part == "director" || part == "scenarist" || part == "searcher") {
          m[part] = staffList(world, part, x);
        } else {
          refuse("the market has no " + part + " (refresh_time, actor, director, scenarist, searcher)");
        }
      }
      next["market"] = m;
    } else if (key == "rivals") {
      // Keys are visited in text order, so "rivals" comes after "companies" and wins when both are
      // given.
      next["companies"] = rivalCompanies(v);
    } else if (key == "server_start") {
      checkServerStart(v);
    } else {
      refuse("the world has no " + key + " (companies, market, malls, cinemas, rankings, rivals, server_start)");
    }
  }
  // Waits for the end of the loop, when the companies are final. Rankings given in the seed are
  // kept as they are.
  if ((data.contains("companies") || data.contains("rivals")) && !data.contains("rankings"))
    next["rankings"] = rankCompanies(next["companies"]);
  if (data.contains("server_start")) world.setServerStart(data["server_start"].get<std::int64_t>());
  world.common = std::move(next);
}

Json playerState(const World& world, const Player& player) {
  Json s = Json::object();
  s["player"] = valueToJson(player.record);
  for (const ListKind& kind : listKinds()) s[kind.key] = player.lists.value(kind.key, Json::array());
  // Set after the loop over the list kinds, because the quests come from player.quests and not
  // from player.lists.
  s["quest_list"] = valueToJson(player.quests);
  s["player_op"] = {{"update_op", valueToJson(monthCounters(player))}};
  s["server_start"] = world.serverStart();
  return s;
}

}  // namespace standin
