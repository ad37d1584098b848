#pragma once
// Everything the stand-in keeps in memory: accounts, players with their lists and game
// sessions, the world all players share, the server clock, and what tests have arranged
// (scripted random outcomes, a pushed update block, the request log). Handlers of later game
// calls add their state here.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "runtime/core/Value.h"
#include "standin/Accounts.h"
#include "standin/Tables.h"

namespace standin {

// The first tutorial quest, and the quest each tutorial quest leads to.
constexpr int kFirstQuest = 120100;
constexpr int kLastTutorialQuest = 120109;
constexpr int kFoundingPresidentLevel = 2;
constexpr int kFoundingMoney = 100000;
constexpr int kFoundingGold = 150;

// A quest record as the game server sends it; status 0 not accepted, 1 running, 2 submitted.
rt::Value questRecord(int playerId, int questId, int status);

struct Player;
class World;

// What a company has on the day it is founded, so that the tutorial quests can be played in
// order: one scout to search with, the president's office at level 2 (its staff caps take the
// second scout of quest 120107), money and diamonds for the guided recruits, burns and
// speed-ups. Adds the changes to `cmd`.
void foundCompany(World& world, Player& player, rt::Value& cmd);

struct Player {
  int playerId = 0;
  std::string accountId;
  std::string serverId;
  std::string loginSession;               // what the re-login presents
  rt::Value record;                       // the account and company fields together
  rt::Value quests = rt::Value::array();  // the player's quest records
  // The other start-of-game lists by their keys ("actor_list" ...), each an array of records.
  nlohmann::json lists = nlohmann::json::object();
  // The month's usage counters by their keys "2" to "17".
  nlohmann::json op = nlohmann::json::object();

  // The list `key`, made empty on first use.
  nlohmann::json& list(const std::string& key);
};

// One gateway call as the request log keeps it. Secrets among the arguments (passwords,
// sessions) are logged as "***".
struct LoggedCall {
  std::string gateway;  // "account" or "game"
  std::string method;
  nlohmann::json args;
  // "ok", "errno N: message", "fault: no such method" or "forced errno N", followed by
  // " (answered http500)" when an injected fault changes the HTTP answer.
  std::string outcome;
  std::int64_t time = 0;
};

class World {
 public:
  World();

  Accounts accounts;
  // What all players share: rival companies, the talent market, malls, cinemas and rankings
  // under the keys "companies", "market", "malls", "cinemas", "rankings".
  nlohmann::json common = nlohmann::json::object();
  // Fills `common` from the tables where it is still empty. Made at the first call rather than
  // at start, so that its times follow a clock source set after construction.
  void ensureCommon();

  const Tables& tables() const;
  void setTables(std::shared_ptr<const Tables> tables) { tables_ = std::move(tables); }

  // A new serial for a record of any list; serials never repeat across lists or players.
  std::int64_t nextSerial() { return nextSerial_++; }
  std::int64_t serialMark() const { return nextSerial_; }
  // Keeps new serials above one that was seeded or read back.
  void noteSerial(std::int64_t used) { nextSerial_ = std::max(nextSerial_, used + 1); }

  // Runs the settle rules for `p` at the current time, adding what changed to `cmd`.
  void settle(Player& p, rt::Value& cmd);

  // Outcomes tests arrange for the next random draw of `what` ("name", "company", "search",
  // "draw" ...), taken in the order given.
  void scriptRandom(const std::string& what, nlohmann::json outcome);
  std::optional<nlohmann::json> takeScripted(const std::string& what);

  // An update block merged into the next successful game reply's `cmd`.
  void pushUpdate(const rt::Value& cmd);
  rt::Value takePushedUpdate();

  // The calls served, oldest first; the oldest go beyond kLogLimit.
  static constexpr std::size_t kLogLimit = 10000;
  void logCall(LoggedCall call);
  const std::deque<LoggedCall>& requestLog() const { return log_; }

  // The player of an account, made on its first game sign-in.
  Player& playerFor(const std::string& accountId, const std::string& serverId);
  Player* playerById(int id);
  Player* playerByAccount(const std::string& accountId);
  const Player* playerByAccount(const std::string& accountId) const;
  const std::map<int, Player>& players() const { return players_; }
  // Puts back a player read from a state file.
  void restorePlayer(Player p);
  // Whether some player already uses this text in the record field `key` (names are unique).
  bool nameTaken(const char* key, const std::string& name) const;

  // Game sessions, carried by cookie: a new one per sign-in, dropped by expireSessions().
  std::string openSession(Player& p);
  Player* bySession(const std::string& token);
  void expireSessions() { sessions_.clear(); }

  // Server time in Unix seconds: the clock source (the system clock when none is set) plus the
  // offset set by the control interface.
  std::int64_t now() const;
  void setNow(std::int64_t unixSeconds);
  void resetClock() { offset_ = 0; }
  // An outside clock, such as a test's manual clock, in Unix seconds; empty: the system clock.
  // Setting it drops the offset, so the source alone tells the time until setNow.
  void setClockSource(std::function<double()> unixSecondsNow);
  // The server's opening time in Unix seconds. Unless seeded or read back, it is fixed the first
  // time it is asked, a few game months (local days) before the server clock then, so that a
  // clock set by a test gives a game date near the opening rather than centuries later.
  std::int64_t serverStart() const;
  void setServerStart(std::int64_t t) { serverStart_ = t; }
  static constexpr std::int64_t kOpenedDaysBefore = 3;

  // Back to a fresh start: no accounts, players, arrangements or log, a common world made anew
  // at the next call, the clock without offset (a clock source stays).
  void clear();

 private:
  std::map<int, Player> players_;
  std::map<std::string, int> sessions_;
  int nextPlayerId_ = 1;
  std::int64_t nextSerial_ = 1;
  std::shared_ptr<const Tables> tables_;
  std::function<double()> clock_;
  std::map<std::string, std::deque<nlohmann::json>> scripted_;
  rt::Value pushed_;
  std::deque<LoggedCall> log_;
  std::int64_t offset_ = 0;
  mutable std::optional<std::int64_t> serverStart_;
};

}  // namespace standin
