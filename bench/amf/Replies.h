/*
 * Turns row numbers into whole reply graphs held in memory. A list of field names goes to record,
 * which asks field for each value; the rows gather in arrays under a data object, envelope wraps
 * that object, and startOfGameReply encodes the result. Values come only from the field's name,
 * its position and the row number, with no clock or random source, so repeated calls build equal
 * graphs. The anonymous actors take another path, with their own formulas and envelope written out
 * in one function.
 */
#pragma once
// Replies shaped like the game server's, for the decoding and synchronisation benchmarks: the
// start-of-game reply of about 1 MB (4,500 actors, 3,000 films, 3,000 items), either as typed
// sealed records or, as the server sends them, as anonymous dynamic objects; and the 320 KB
// reply of 3,000 anonymous actors that the npm codec is timed on.

#include <string>
#include <vector>

#include "runtime/amf/Remoting.h"
#include "runtime/core/Value.h"

namespace bench {

// Field values shaped like the server's: times are Unix seconds (past 29 bits, so doubles),
// ids are table keys of six digits, serials grow, names are Chinese.
inline rt::Value field(const std::string& name, int serial, std::size_t i) {
  // The size test must come first: with a name shorter than the suffix the unsigned subtraction
  // would wrap and substr would throw.
  auto ends = [&](const char* suffix) {
    std::string_view n(name), s(suffix);
    return n.size() >= s.size() && n.substr(n.size() - s.size()) == s;
  };
  // The position i sets apart several times in one row: status_time is field 3 of an actor, so row
  // 2 gets 1700000000 + 120 + 3 = 1700000123.
  if (ends("_time")) return rt::Value(1700000000.0 + serial * 60 + static_cast<double>(i));
  // Ids run from 100100 to 100499 and then repeat, so row 400 has the ids of row 0, and all the id
  // fields of one row are equal.
  if (ends("_id")) return rt::Value(100100 + serial % 400);
  // Unique only within one list: the first actor, film and item all get 20000.
  if (ends("_sn")) return rt::Value(20000 + serial);
  // Matched without an underscore. An actor's actor_name and stage_name come out as equal strings,
  // which AMF3 can send as a reference the second time.
  if (ends("name")) return rt::Value("影星" + std::to_string(serial) + "号");
  if (name == "growth") return rt::Value(1.25 + serial * 0.001);
  // Whatever no rule above caught, growth_add included, becomes a whole number from 0 to 999. Row
  // 150 at position 4 gives 1050 + 4 = 1054, so 54.
  return rt::Value(static_cast<int>((static_cast<std::size_t>(serial) * 7 + i) % 1000));
}

// The class name is used only for sealed records; an anonymous one gets an empty name and its
// members through set alone. The serial must not be negative, as field casts it to an unsigned
// type.
inline rt::Value record(const char* className, const std::vector<std::string>& fields, int serial, bool sealed) {
  rt::Value r = rt::Value::object(sealed ? className : "");
  rt::Object& o = *r.asObject();
  if (sealed) {
    o.dynamic = false;
    o.sealedNames = fields;
  }
  // Passing the position keeps plain numbers in a row apart: in row 0, status at position 2 is 2
  // and level at position 4 is 4.
  for (std::size_t i = 0; i < fields.size(); ++i) o.set(fields[i], field(fields[i], serial, i));
  return r;
}

// Built at the first call and kept until exit, so the reference may be held. Order matters: field
// takes the position into account, so moving a name changes its times and plain numbers.
inline const std::vector<std::string>& actorFields() {
  static const std::vector<std::string> f = {"actor_sn",
                                             "player_id",
                                             "status",
                                             "status_time",
                                             "level",
                                             "exp",
                                             "hp",
                                             "hp_update_time",
                                             "appraisal",
                                             "fans",
                                             "superstar_id",
                                             "actor_id",
                                             "head_id",
                                             "actor_name",
                                             "stage_name",
                                             "origin_id",
                                             "constellation_id",
                                             "birthday",
                                             "sex",
                                             "growth",
                                             "growth_add",
                                             "talent1",
                                             "talent1_add",
                                             "talent2",
                                             "talent2_add",
                                             "talent3",
                                             "talent3_add",
                                             "talent4",
                                             "talent4_add",
                                             "completion1_init",
                                             "completion1_add",
                                             "completion2_init",
                                             "completion2_add",
                                             "completion3_init",
                                             "completion3_add",
                                             "completion4_init",
                                             "completion4_add",
                                             "proficiency1",
                                             "proficiency2",
                                             "proficiency3",
                                             "proficiency4",
                                             "talent",
                                             "exp_buff",
                                             "exp_buff_time",
                                             "completion_buff",
                                             "completion_buff_time"};
  return f;
}

// The data member of the start-of-game reply.
inline rt::Value startOfGameData(bool sealed) {
  // The endings of these names choose the values: film_sn, director_sn and scenarist_sn of one
  // film all become 20000 plus its row.
  const std::vector<std::string> film = {"film_sn",     "player_id",   "film_type",    "film_name", "status",
                                         "status_time", "director_sn", "scenarist_sn", "score",     "income"};
  const std::vector<std::string> item = {"item_sn", "player_id", "item_id", "num"};
  rt::Value data = rt::Value::object();
  // Serials restart at 0 for each list. The array is filled before it is set on data, so the
  // result doesn't depend on whether set copies or shares it.
  auto list = [&](const char* key, const char* cls, const std::vector<std::string>& fields, int n) {
    rt::Value a = rt::Value::array();
    for (int i = 0; i < n; ++i) a.push(record(cls, fields, i, sealed));
    data.set(key, a);
  };
  list("actor_list", "ActorVO", actorFields(), 4500);
  list("film_list", "FilmVO", film, 3000);
  list("item_list", "ItemVO", item, 3000);
  return data;
}

// Takes the data by value and moves it on, so a caller that passes a temporary hands over its
// large graph instead of copying it.
inline rt::Value envelope(rt::Value data) {
  rt::Value reply = rt::Value::object();
  reply.set("errno", 0);
  reply.set("errmsg", "");
  reply.set("data", std::move(data));
  reply.set("time", 1700000000);
  return reply;
}

// The start-of-game reply as the remoting packet that comes over the wire.
inline std::string startOfGameReply(bool sealed) { return rt::encodeReply("/1", envelope(startOfGameData(sealed))); }

// 3,000 anonymous actors of 24 members in an envelope, member for member as the npm peer's
// generator writes them.
inline rt::Value anonymousActors() {
  // Field rules and record play no part here, so a change to them leaves this reply as it is.
  rt::Value actors = rt::Value::array();
  for (int i = 0; i < 3000; ++i) {
    rt::Value a = rt::Value::object();
    a.set("actor_sn", 100000 + i);
    a.set("actor_id", i % 500);
    a.set("player_id", 42);
    a.set("level", i % 60);
    a.set("exp", i * 37);
    a.set("hp", 80 + (i % 20));
    // Beyond the 29 bits of an AMF3 integer, so on the wire this takes a double, unlike the small
    // counts around it.
    a.set("hp_update_time", 1766800000 + i);
    a.set("status", 1);
    a.set("status_time", 0);
    a.set("talent1", 1200 + (i % 900));
    a.set("talent2", 1100 + (i % 700));
    a.set("talent3", 900 + (i % 500));
    a.set("talent4", 1000 + (i % 300));
    a.set("completion1_init", 50);
    a.set("completion2_init", 51);
    a.set("completion3_init", 52);
    a.set("completion4_init", 53);
    a.set("proficiency1", i % 100);
    a.set("proficiency2", 3);
    a.set("proficiency3", 4);
    a.set("proficiency4", 5);
    // The divisor 10.0 keeps the fraction: row 7 gives 2.2, where a whole 10 would leave every row
    // at 1.5.
    a.set("growth", 1.5 + (i % 10) / 10.0);
    // The same text in each row, while actor_name below differs in each, so the reply has both
    // repeated and fresh strings.
    a.set("talent", "3,7");
    a.set("actor_name", "演员" + std::to_string(i));
    actors.push(a);
  }
  rt::Value data = rt::Value::object();
  data.set("actor_list", actors);
  data.set("film_list", rt::Value::array());
  data.set("server_start", 1766000000);
  // Not interchangeable with envelope, which sets data before time and carries a different time
  // value.
  rt::Value reply = rt::Value::object();
  reply.set("errno", 0);
  reply.set("errmsg", "");
  reply.set("time", 1766800000);
  reply.set("data", data);
  return reply;
}

}  // namespace bench
