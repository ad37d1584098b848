#pragma once
// The stand-in server on loopback: the channel's server list, the server files, the account
// gateway, the game gateway, and a control interface for tests, in-process (the methods below,
// under lock()) and over HTTP under /control/.
//
// Control (POST, JSON bodies; every answer is JSON, a refusal {"error": why} with 400 or 404):
//   /control/fail     {"kind": "drop|http500|truncated|garbled|slow|errno", "count": 1,
//                      "method": "Service.method" (optional), "delayMs": 2000, "errno": 1,
//                      "errmsg": "..."}: the next `count` gateway calls fail so
//   /control/clock    {"time": unix seconds}: the server clock from now on
//   /control/account  {"name": "...", "password": "..."}: creates an account
//   /control/player   {"account": name, "fields": {...}}: sets fields of that account's player
//   /control/seed     {"account": name, "data": {...}}: seedPlayer
//   /control/world    {...}: seedWorld
//   /control/random   {"what": "name", "outcome": ...}: scriptRandom
//   /control/update   {...}: pushUpdate
//   /control/serverlist {"count": 3, "version": "1.2.0", "debug": false, "account": "dev",
//                      "names": [...]}: setServerList
//   /control/expire   {}: ends every game session (the next game call answers errno 3)
//   /control/reset    {}: no faults, system clock, no accounts or players, a new common world,
//                     the default server list, an empty request log
//   GET /control/state: port, gateway addresses, the refusing gateway, calls served
//   GET /control/log: {"calls": [{"gateway", "method", "args", "outcome", "time"}, ...]}
//   GET /control/player?account=NAME: playerState
// With a state file, accounts, players with their lists and the common world are read from it at
// start and written after each change. Every gateway call is also written to standard error as
// one line: "standin: game Vr_x.y [args] -> outcome".
//
// Seeding a player (keys as the game's own):
//   {"player": {"money": 500}, "player_op": {"update_op": {"2": 1}},
//    "film_list": [{"status": 0, "status_time": 2000003600, "film_name": "都市风云"}],
//    "actor_list": [{"actor_id": 1001}], "quest_list": [{"quest_id": 120100, "status": 1}]}
// A list given replaces that list; its records get the defaults of their kind, what their table
// row tells (an actor's `actor_id`, a director's `director_id` ...), a serial unless they name
// one, and the player's id. Unknown keys and fields are refused.
//
// The common world (seedWorld replaces the parts given):
//   "companies": [{"company_id", "company_name", "player_name", "city_id", "money", "prestige",
//                  "films": [{"film_sn", "film_name", "film_type", "film_theme", "film_score"}],
//                  "actors": [{"actor_id", "actor_name", "score"}]}]
//   "market": {"refresh_time", "actor": [...], "director": [...], "scenarist": [...],
//              "searcher": [...]} (candidate records, as the player's staff)
//   "malls": {"<street_building_id>": {"street_building_level", "machines": [{"shelf_id", "ct",
//             "sales": [shelf sale records with "company_name" and "film"]}]}}
//   "cinemas": {"<street_building_id>": {"street_building_level", "showings": [showing records
//               with "company_name" and "film"]}}
//   "rankings": {"1": wealth, "2": prestige, "3": best film, "4": best artist; rows with "rank"}
//   "rivals": {"count", "names", "films", "actors"}: made companies in place of "companies"
//              (rivalCompanies, RankCalls.h)
//
// Scripted random outcomes, taken first by the next draw of their kind: "name" and "company"
// (the text the random name calls answer); later calls take theirs ("search", "draw" ...).
//
// Processes end lazily: the first time a game call reads its player, the settle rules
// (Settle.h) move what has ended by the server clock and send the changed records in that
// reply's update block; a refused call leaves them for the next reply.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "standin/Faults.h"
#include "standin/Gateway.h"
#include "standin/StateFile.h"
#include "standin/World.h"

namespace httplib {
class Server;
}

namespace standin {

struct Options {
  std::string clientVersion = "1.0.0";  // `version` of the server list
  std::string stateFile;                // where the player state lives; empty: in memory only
  // The folder of the server files that the list's `config` addresses name; a folder not
  // served here makes every server file download fail.
  std::string serverFiles = "/serverlist/";
  std::string tablesDir;  // the static tables' sources; empty: those the stand-in was built from
};

// The channel's server list as setServerList describes it.
struct ServerListSpec {
  int count = 2;                   // game servers "server1.xml" ... "serverN.xml"
  std::vector<std::string> names;  // their names; by default "香港一区" ...
  bool debug = true;               // with the debug server "server_debug.xml"
  std::string account = "debug";   // names that contain it are offered the debug server too
  std::string version;             // empty: Options::clientVersion
};

class Standin {
 public:
  explicit Standin(Options options = {});
  ~Standin();
  Standin(const Standin&) = delete;
  Standin& operator=(const Standin&) = delete;

  // Binds 127.0.0.1:port (0: any free port) and serves from a thread. Returns the port, or -1.
  int start(int port = 0);
  void stop();
  // Serves on the calling thread until stop() (for the program).
  void wait();

  int port() const { return port_; }
  std::string baseUrl() const;
  std::string serverListUrl() const { return baseUrl() + "/serverlist/pelmar/tovrel.xml"; }
  std::string accountGateway() const { return baseUrl() + "/gateway/account"; }
  std::string gameGateway() const { return baseUrl() + "/gateway/game"; }
  // A gateway address on a port that refuses every connection.
  std::string refusingGateway() const;
  int callsServed() const { return calls_; }

  // In-process access for tests; lock() around any use while the server runs.
  std::unique_lock<std::mutex> lock() { return std::unique_lock<std::mutex>(mutex_); }
  World& world() { return world_; }
  Faults& faults() { return faults_; }

  // The controls of tests; call them under lock() while the server runs. Seeds throw
  // std::invalid_argument for a bad one, std::out_of_range for an unknown account.
  void setClockSource(std::function<double()> unixSecondsNow);  // empty: the normal clock
  void seedPlayer(const std::string& accountName, const nlohmann::json& data);
  void seedWorld(const nlohmann::json& data);
  void scriptRandom(const std::string& what, const nlohmann::json& outcome);
  void pushUpdate(const nlohmann::json& cmd);  // merged into the next successful game reply's cmd
  // {"count": N, "version": "x.y.z", "debug": true, "account": "debug", "names": [...]}, every
  // key optional; what is left out stays as it was.
  void setServerList(const nlohmann::json& spec);
  std::vector<LoggedCall> requestLog() const;
  nlohmann::json playerState(const std::string& accountName) const;

 private:
  void routes();
  std::string serverList() const;
  std::string serverFile(const std::string& gateway) const;
  // Writes the state file after a change; called with mutex_ held.
  void persist();
  Player& seededPlayer(const std::string& accountName);

  Options options_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::mutex mutex_;
  World world_;
  Faults faults_;
  std::unique_ptr<StateFile> state_;
  ServerListSpec serverListSpec_;
  HandlerTable account_;
  HandlerTable game_;
  int port_ = -1;
  int refusingSocket_ = -1;
  int refusingPort_ = -1;
  std::atomic<int> calls_{0};
};

}  // namespace standin
