#pragma once
// The stand-in server on loopback: the channel's server list, the server files, the account
// gateway, the game gateway, and a control interface for tests under /control/.
//
// Control (POST, JSON bodies; every answer is JSON):
//   /control/fail     {"kind": "drop|http500|truncated|garbled|slow|errno", "count": 1,
//                      "method": "Service.method" (optional), "delayMs": 2000, "errno": 1,
//                      "errmsg": "..."}: the next `count` gateway calls fail so
//   /control/clock    {"time": unix seconds}: the server clock from now on
//   /control/account  {"name": "...", "password": "..."}: creates an account
//   /control/player   {"account": name, "fields": {...}}: sets fields of that account's player
//   /control/expire   {}: ends every game session (the next game call answers errno 3)
//   /control/reset    {}: no faults, system clock, no accounts or players
// With a state file, accounts and players are read from it at start and written after each change.
//   GET /control/state: port, gateway addresses, the refusing gateway, calls served

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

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

 private:
  void routes();
  std::string serverList() const;
  std::string serverFile(const std::string& gateway) const;
  // Writes the state file after a change; called with mutex_ held.
  void persist();

  Options options_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::mutex mutex_;
  World world_;
  Faults faults_;
  std::unique_ptr<StateFile> state_;
  HandlerTable account_;
  HandlerTable game_;
  int port_ = -1;
  int refusingSocket_ = -1;
  int refusingPort_ = -1;
  std::atomic<int> calls_{0};
};

}  // namespace standin
