#include "standin/World.h"

#include <algorithm>
#include <chrono>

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

Player& World::playerFor(const std::string& accountId, const std::string& serverId) {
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

std::string World::openSession(Player& p) {
  std::string token = randomToken();
  sessions_[token] = p.playerId;
  p.loginSession = randomToken();
  p.record.set("login_session", p.loginSession);
  p.record.set("login_time", now());
  return token;
}

Player* World::bySession(const std::string& token) {
  auto it = sessions_.find(token);
  return it == sessions_.end() ? nullptr : playerById(it->second);
}

std::int64_t World::now() const { return systemSeconds() + offset_; }

void World::setNow(std::int64_t unixSeconds) { offset_ = unixSeconds - systemSeconds(); }

void World::clear() {
  accounts.clear();
  players_.clear();
  sessions_.clear();
  offset_ = 0;
}

}  // namespace standin
