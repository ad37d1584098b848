#pragma once
// Everything the stand-in keeps in memory: accounts, players and their game sessions, and the
// server clock. Handlers of later game calls add their state here.

#include <cstdint>
#include <map>
#include <string>

#include "runtime/core/Value.h"
#include "standin/Accounts.h"

namespace standin {

// The first tutorial quest, and the quest each tutorial quest leads to.
constexpr int kFirstQuest = 120100;
constexpr int kLastTutorialQuest = 120109;

// A quest record as the game server sends it; status 0 not accepted, 1 running, 2 submitted.
rt::Value questRecord(int playerId, int questId, int status);

struct Player {
  int playerId = 0;
  std::string accountId;
  std::string serverId;
  std::string loginSession;               // what the re-login presents
  rt::Value record;                       // the account and company fields together
  rt::Value quests = rt::Value::array();  // the player's quest records
};

class World {
 public:
  Accounts accounts;

  // The player of an account, made on its first game sign-in.
  Player& playerFor(const std::string& accountId, const std::string& serverId);
  Player* playerById(int id);
  Player* playerByAccount(const std::string& accountId);
  const std::map<int, Player>& players() const { return players_; }
  // Puts back a player read from a state file.
  void restorePlayer(Player p);
  // Whether some player already uses this text in the record field `key` (names are unique).
  bool nameTaken(const char* key, const std::string& name) const;

  // Game sessions, carried by cookie: a new one per sign-in, dropped by expireSessions().
  std::string openSession(Player& p);
  Player* bySession(const std::string& token);
  void expireSessions() { sessions_.clear(); }

  // Server time in Unix seconds: the system clock plus the offset set by the control interface.
  std::int64_t now() const;
  void setNow(std::int64_t unixSeconds);
  void resetClock() { offset_ = 0; }
  // The server's opening time in Unix seconds.
  std::int64_t serverStart() const { return serverStart_; }
  void setServerStart(std::int64_t t) { serverStart_ = t; }

  void clear();

 private:
  std::map<int, Player> players_;
  std::map<std::string, int> sessions_;
  int nextPlayerId_ = 1;
  std::int64_t offset_ = 0;
  std::int64_t serverStart_ = now();
};

}  // namespace standin
