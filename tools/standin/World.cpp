/*
 * Holds the game state in memory and gives handlers their ways to reach it. A sign-in gets or
 * makes a player through playerFor, openSession ties a token to the player's id, and bySession
 * leads later calls back to that player. Time is read through now(), so a changed clock source or
 * offset reaches whatever asks it. Changes meant for the client are gathered with mergeUpdate,
 * either in a caller's block or in one kept for the next reply.
 */
#include "standin/World.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

#include "standin/Commons.h"
#include "standin/Records.h"
#include "standin/Settle.h"
#include "standin/Updates.h"

namespace standin {

namespace {

std::int64_t systemSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

rt::Value newRecord(int playerId, const std::string& accountId, const std::string& serverId, std::int64_t now) {
  rt::Value r = rt::Value::object();
  auto set = [&](const char* k, rt::Value v) { r.set(k, std::move(v)); };
  set("player_id", playerId);
  set("platform", "standin");
  set("account", accountId);
  set("server_id", static_cast<int>(rt::Value(serverId).toInt()));
  set("adult", 1);
  set("gm", 0);
  set("register_ip", "127.0.0.1");
  set("register_time", now);
  set("login_ip", "127.0.0.1");
  set("login_session", "");
  set("login_time", now);
  for (const char* k : {"logout_time", "sum_time", "login_sum_time", "logout_sum_time"}) set(k, 0);
  set("active_time", now);
  // Company fields: a new player has neither role nor company yet.
  set("player_name", "");
  set("sex", 1);
  set("origin_id", 1);
  set("company_name", "");
  set("city_id", 1);
  set("create_time", now);
  set("official", 0);
  set("money", 100000);
  set("gold", 100);
  set("recharge", 0);
  set("vip", 0);
  set("prestige", 0);
  set("film_quantity", 0);
  for (int d = 1; d <= 5; ++d) {
    set(("department" + std::to_string(d)).c_str(), 1);
    set(("department" + std::to_string(d) + "_uptime").c_str(), 0);
  }
  set("prestige_buff", 0);
  set("prestige_buff_time", 0);
  return r;
}

}  // namespace

rt::Value questRecord(int playerId, int questId, int status) {
  rt::Value q = rt::Value::object();
  q.set("quest_sn", questId);
  q.set("player_id", playerId);
  q.set("quest_id", questId);
  q.set("status", status);
  q.set("condition_finish", 0);
  q.set("accept_time", 0);
  q.set("end_time", 0);
  return q;
}

void foundCompany(World& world, Player& player, rt::Value& cmd) {
  const nlohmann::json given = {{"searcher_sn", world.nextSerial()},
                                {"searcher_name", "阿强"},
                                {"sex", 1},
                                {"head_id", 101},
                                {"talent1", 12},
                                {"talent2", 18},
                                {"talent3", 10},
                                {"talent4", 8},
                                {"efficiency", 60}};
  nlohmann::json scout = makeRecord(world.tables(), "searcher_list", given, player.playerId, world.now());
  // Replaces the whole list, so the company starts with exactly this scout and any earlier ones
  // are dropped.
  player.list("searcher_list") = nlohmann::json::array({scout});
  addToUpdate(cmd, "update_searcher", scout);
  player.record.set("department1", kFoundingPresidentLevel);
  player.record.set("money", kFoundingMoney);
  player.record.set("gold", kFoundingGold);
  rt::Value fields = rt::Value::object();
  // Read back from the record so that reply and stored state agree. A field set above but missing
  // from this list would not reach the update block.
  for (const char* k : {"department1", "money", "gold"}) fields.set(k, player.record.get(k));
  rt::Value block = rt::Value::object();
  block.set("update_player", fields);
  mergeUpdate(cmd, block);
}

nlohmann::json& Player::list(const std::string& key) {
  nlohmann::json& l = lists[key];
  // operator[] enters null for a new key; making it an array lets callers loop or append without a
  // check.
  if (!l.is_array()) l = nlohmann::json::array();
  return l;
}

World::World() = default;

const Tables& World::tables() const {
  // Loaded at first use, so a setTables call made earlier spares the read from disk.
  if (!tables_) const_cast<World*>(this)->tables_ = std::make_shared<const Tables>(Tables::defaultDir());
  return *tables_;
}

void World::ensureCommon() {
  bool complete = true;
  for (const char* k : {"companies", "market", "malls", "cinemas", "rankings"})
    complete = complete && common.contains(k);
  if (complete) return;
  nlohmann::json made = makeCommon(tables(), now(), [this] { return nextSerial(); });
  // Only missing keys are taken, so parts already seeded or loaded are kept.
  for (const auto& [k, v] : made.items())
    if (!common.contains(k)) common[k] = v;
}

void World::settle(Player& p, rt::Value& cmd) {
  // Rules run in list order, so a later one sees what the earlier ones changed.
  for (SettleRule rule : settleRules()) rule(*this, p, cmd);
}

void World::scriptRandom(const std::string& what, nlohmann::json outcome) {
  scripted_[what].push_back(std::move(outcome));
}

std::optional<nlohmann::json> World::takeScripted(const std::string& what) {
  auto it = scripted_.find(what);
  if (it == scripted_.end() || it->second.empty()) return std::nullopt;
  nlohmann::json out = std::move(it->second.front());
  it->second.pop_front();
  return out;
}

void World::pushUpdate(const rt::Value& cmd) { mergeUpdate(pushed_, cmd); }

// Leaves an undefined value behind, so a pushed update is handed out once; mergeUpdate starts a
// new object at the next push.
rt::Value World::takePushedUpdate() { return std::exchange(pushed_, rt::Value()); }

void World::logCall(LoggedCall call) {
  // Printed before the push below, which moves the strings out of `call`.
  std::fprintf(stderr, "standin: %s %s %s -> %s\n", call.gateway.c_str(), call.method.c_str(), call.args.dump().c_str(),
               call.outcome.c_str());
  log_.push_back(std::move(call));
  while (log_.size() > kLogLimit) log_.pop_front();
}

Player& World::playerFor(const std::string& accountId, const std::string& serverId) {
  // The account alone decides: a known one gets its player back whatever server id comes with it.
  // The map keeps returned references valid as more players are added.
  if (Player* p = playerByAccount(accountId)) return *p;
  Player p;
  p.playerId = nextPlayerId_++;
  p.accountId = accountId;
  p.serverId = serverId;
  p.record = newRecord(p.playerId, accountId, serverId, now());
  p.quests.push(questRecord(p.playerId, kFirstQuest, 0));  // waiting to be accepted
  return players_.emplace(p.playerId, std::move(p)).first->second;
}

Player* World::playerById(int id) {
  auto it = players_.find(id);
  return it == players_.end() ? nullptr : &it->second;
}

void World::restorePlayer(Player p) {
  // Keeps ids unique after a restore: putting back player 7 makes the next new id at least 8. A
  // player already under this id is replaced.
  nextPlayerId_ = std::max(nextPlayerId_, p.playerId + 1);
  int id = p.playerId;
  players_[id] = std::move(p);
}

bool World::nameTaken(const char* key, const std::string& name) const {
  for (const auto& [id, p] : players_)
    if (p.record.get(key).toString() == name) return true;
  return false;
}

Player* World::playerByAccount(const std::string& accountId) {
  for (auto& [id, p] : players_)
    if (p.accountId == accountId) return &p;
  return nullptr;
}

const Player* World::playerByAccount(const std::string& accountId) const {
  for (const auto& [id, p] : players_)
    if (p.accountId == accountId) return &p;
  return nullptr;
}

std::string World::openSession(Player& p) {
  std::string token = randomToken();
  // There are two separate tokens: this one finds the player in bySession, the other goes into the
  // record. Earlier tokens of the player keep working until sessions_ is cleared.
  sessions_[token] = p.playerId;
  p.loginSession = randomToken();
  p.record.set("login_session", p.loginSession);
  p.record.set("login_time", now());
  return token;
}

Player* World::bySession(const std::string& token) {
  auto it = sessions_.find(token);
  // The map holds ids, not pointers, so a token whose player is gone gives null instead of a
  // dangling pointer.
  return it == sessions_.end() ? nullptr : playerById(it->second);
}

std::int64_t World::now() const {
  std::int64_t base = clock_ ? static_cast<std::int64_t>(std::floor(clock_())) : systemSeconds();
  return base + offset_;
}

std::int64_t World::serverStart() const {
  // Stored at the first call, so later clock changes do not move the opening. With now at 1000000
  // it becomes 1000000 - 3 * 86400 = 740800.
  if (!serverStart_) serverStart_ = now() - kOpenedDaysBefore * 86400;
  return *serverStart_;
}

// now() - offset_ is the bare clock, so offsets do not pile up. With the clock at 1000 and an
// offset of 50, setNow(5000) gives offset 4000, and time runs on from there.
void World::setNow(std::int64_t unixSeconds) { offset_ = unixSeconds - (now() - offset_); }

void World::setClockSource(std::function<double()> unixSecondsNow) {
  clock_ = std::move(unixSecondsNow);
  offset_ = 0;
}

void World::clear() {
  accounts.clear();
  players_.clear();
  sessions_.clear();
  offset_ = 0;
  // Serials can restart because the players and common records that carried them are dropped here
  // too.
  nextSerial_ = 1;
  scripted_.clear();
  pushed_ = rt::Value();
  log_.clear();
  common = nlohmann::json::object();
}

}  // namespace standin
