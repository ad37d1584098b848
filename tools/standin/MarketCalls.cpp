/*
 * Serves four staff markets with one set of functions: a Kind constant carries the names, limit
 * and quest goal that tell actors, directors, scenarists and searchers apart, and addMarketCalls
 * binds each to a list, a recruit and a dismiss call. Candidates sit in the shared
 * world.common["market"], and recruiting moves a record from there into the player's own list.
 * Recruiting and dismissing finish their checks before they change the player's money or staff,
 * and refuse by throwing a CallError.
 */
#include "standin/MarketCalls.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "standin/Commons.h"
#include "standin/Limits.h"
#include "standin/Quests.h"
#include "standin/StateFile.h"
#include "standin/Updates.h"

namespace standin {

namespace {

using Json = nlohmann::json;

constexpr int kStaffWorking = 2;
constexpr int kFilmWriting = 0;
constexpr int kFilmShooting = 2;

struct Kind {
  const char* name;  // the market's list and the record's prefix: "actor"
  const char* list;  // the player's list: "actor_list"
  const char* update;
  Limit limit;
  Goal goal;
  const char* word;  // in refusals
};

// prestigeNeed and busy tell the kinds apart by address, so these constants must be passed by
// reference or pointer; a copy would match none of them.
const Kind kActor{"actor", "actor_list", "update_actor", Limit::Actors, Goal::HireActor, "艺人"};
const Kind kDirector{"director", "director_list", "update_director", Limit::Directors, Goal::HireDirector, "导演"};
const Kind kScenarist{"scenarist",       "scenarist_list",    "update_scenarist",
                      Limit::Scenarists, Goal::HireScenarist, "编剧"};
const Kind kSearcher{"searcher", "searcher_list", "update_searcher", Limit::Scouts, Goal::HireScout, "星探"};

// A missing key, or a value that is no number, reads as 0; a fraction is cut off, so 12.9 gives
// 12.
std::int64_t num(const Json& r, const char* key) {
  auto it = r.find(key);
  if (it == r.end() || !it->is_number()) return 0;
  return it->is_number_float() ? static_cast<std::int64_t>(it->get<double>()) : it->get<std::int64_t>();
}

std::string serialKey(const Kind& k) { return std::string(k.name) + "_sn"; }

std::int64_t serialArg(const Call& c) {
  const double sn = c.arg(0).toNumber();
  if (!std::isfinite(sn) || sn <= 0) throw CallError{1, "PHP:参数错误"};
  return static_cast<std::int64_t>(sn);
}

// The shared market, drawn up anew once its refresh time has come, so the time is always ahead.
Json& currentMarket(World& world) {
  world.ensureCommon();
  Json& m = world.common["market"];
  // An absent market is no object and is drawn up on first use; one without a refresh time reads
  // as 0 and is renewed as well.
  if (!m.is_object() || num(m, "refresh_time") <= world.now())
    m = makeMarket(world.tables(), world.now(), [&world] { return world.nextSerial(); });
  // The reference leads into the shared store, so a candidate that recruit erases through it is
  // gone for every player.
  return m;
}

rt::Value marketList(Call& c, const Kind& k) {
  c.player();
  const Json& m = currentMarket(c.world);
  rt::Value reply = rt::Value::object();
  reply.set("refresh_time", rt::Value(static_cast<double>(num(m, "refresh_time"))));
  reply.set("list", jsonToValue(m.value(k.name, Json::array())));
  return reply;
}

// The prestige a named director or scenarist asks of the company, by the stage of its row.
std::int64_t prestigeNeed(const World& world, const Json& candidate, const Kind& k) {
  if (&k != &kDirector && &k != &kScenarist) return 0;
  const std::string idKey = std::string(k.name) + "_id";
  const std::int64_t id = num(candidate, idKey.c_str());
  if (id <= 0) return 0;
  const Json& row = world.tables().row(k.name, static_cast<int>(id));
  if (!row.is_object()) return 0;
  // Indexed by the stage less one: a named candidate of stage 2 needs 4800 prestige, and a stage
  // outside 1 to 3 needs none.
  static constexpr std::array<std::int64_t, 3> kNeeds{3600, 4800, 10000};
  const std::int64_t stage = num(row, (std::string(k.name) + "_stage").c_str());
  return stage >= 1 && stage <= 3 ? kNeeds[static_cast<std::size_t>(stage - 1)] : 0;
}

rt::Value recruit(Call& c, const Kind& k) {
  Player& p = c.player();
  const std::int64_t sn = serialArg(c);
  Json& list = currentMarket(c.world)[k.name];
  const std::string key = serialKey(k);
  auto it = list.begin();
  while (it != list.end() && num(*it, key.c_str()) != sn) ++it;
  if (it == list.end()) throw CallError{2, std::string("PHP:该") + k.word + "已被招募或已离开人才市场"};
  const auto cap = companyLimit(c.world, p, k.limit);
  // Tested before the hire is added: with a cap of 5, a company of 4 may still recruit and one of
  // 5 may not.
  if (static_cast<long long>(p.list(k.list).size()) >= cap)
    throw CallError{3, std::string("PHP:公司") + k.word + "人数已达上限"};
  const std::int64_t fee = recruitFee(*it, k.name);
  const auto money = static_cast<std::int64_t>(p.record.get("money").toNumber());
  if (money < fee) throw CallError{4, "PHP:资金不足"};
  const std::int64_t need = prestigeNeed(c.world, *it, k);
  if (static_cast<std::int64_t>(p.record.get("prestige").toNumber()) < need)
    throw CallError{5, "PHP:公司声望不足" + std::to_string(need)};

  // Copied before the erase, which leaves `it` invalid; whatever else is read from the candidate
  // has to come before that too.
  Json hired = *it;
  list.erase(it);
  hired["player_id"] = p.playerId;
  p.list(k.list).push_back(hired);
  p.record.set("money", rt::Value(static_cast<double>(money - fee)));
  rt::Value player = rt::Value::object();
  player.set("money", p.record.get("money"));
  rt::Value block = rt::Value::object();
  block.set("update_player", player);
  mergeUpdate(c.cmd, block);
  addToUpdate(c.cmd, k.update, hired);
  advanceQuests(c.world, p, c.cmd, k.goal);
  return rt::Value(true);
}

// Whether some running process of the player holds the person: a film being written or shot,
// a part-time job, a talent search; or the record itself says it is busy.
bool busy(const World& world, Player& p, const Kind& k, const Json& person, std::int64_t sn) {
  const std::int64_t now = world.now();
  // A working status whose time has passed no longer holds the person.
  if (num(person, "status") == kStaffWorking && num(person, "status_time") > now) return true;
  const std::string key = serialKey(k);
  for (const Json& f : p.list("film_list")) {
    if (num(f, key.c_str()) != sn) continue;
    const std::int64_t status = num(f, "status");
    // A shoot holds its crew whatever its end time, while writing holds them only until it runs
    // out: at time 1000 a script that ended at 900 frees its people, a shoot that ended at 900
    // does not.
    if (status == kFilmShooting || (status == kFilmWriting && num(f, "status_time") > now)) return true;
  }
  if (&k == &kActor)
    for (const Json& w : p.list("work_list"))
      if (num(w, "actor_sn") == sn && num(w, "end_time") > now) return true;
  if (&k == &kSearcher)
    for (const Json& s : p.list("search_list"))
      if (num(s, "searcher_sn") == sn && num(s, "status_time") > now) return true;
  return false;
}

// No money changes hands and nothing is added to c.cmd; the reply is just true.
rt::Value dismiss(Call& c, const Kind& k) {
  Player& p = c.player();
  const std::int64_t sn = serialArg(c);
  Json& list = p.list(k.list);
  const std::string key = serialKey(k);
  auto it = list.begin();
  while (it != list.end() && num(*it, key.c_str()) != sn) ++it;
  if (it == list.end()) throw CallError{2, std::string("PHP:公司没有这位") + k.word};
  if (busy(c.world, p, k, *it, sn)) throw CallError{3, std::string("PHP:该") + k.word + "正在工作中，不能解雇"};
  list.erase(it);
  return rt::Value(true);
}

}  // namespace

long long recruitFee(const Json& candidate, const std::string& kind) {
  const long long sum =
      num(candidate, "talent1") + num(candidate, "talent2") + num(candidate, "talent3") + num(candidate, "talent4");
  const long long efficiency = num(candidate, "efficiency");
  // Only whole tens of talent count: a sum of 257 gives 25 and so a fee of 2500.
  if (kind == "actor") return sum / 10 * 100;
  if (kind == "searcher") return (sum + efficiency * 2) * 100;
  const bool named = num(candidate, (kind + "_id").c_str()) > 0;
  // With a talent sum of 200 and an efficiency of 50, a named candidate costs 80000 + 10000 =
  // 90000 and an unnamed one (200 + 100) * 100 = 30000.
  return named ? sum * 400 + efficiency * 200 : (sum + efficiency * 2) * 100;
}

void addMarketCalls(HandlerTable& t) {
  for (const Kind* k : {&kActor, &kDirector, &kScenarist, &kSearcher}) {
    const std::string name = k->name;
    // The lambdas keep the pointer k by value; it points to a constant that lives as long as the
    // program, so it stays valid after the loop.
    t["Vr_worker.get_market_" + name + "_list"] = [k](Call& c) { return marketList(c, *k); };
    t["Vr_worker.recruit_" + name] = [k](Call& c) { return recruit(c, *k); };
    t["Vr_worker.dismiss_" + name] = [k](Call& c) { return dismiss(c, *k); };
  }
}

}  // namespace standin
