#pragma once
// The game server's result messages: one is written for every part-time job, talent search and
// CD burn that ends, and "Vr_result.read_result" marks the due ones read.

#include <cstdint>
#include <string>
#include <vector>

#include "standin/Gateway.h"

namespace standin {

void addResultCalls(HandlerTable& table);

// Writes a result (unread, `event_time` the end) for every job, search and burn of the player
// whose end has passed and that has none yet. A result is found by its kind and the process's
// serial, so each process ends into one result whichever way it ended.
void settleResults(World& world, Player& player, rt::Value& cmd);

// Around one call: the processes of the caller before it, so that one the call (a speed-up,
// a finish) or another settle rule removes from its list still gets its result, written into
// `cmd` at the end of the call.
class ResultWatch {
 public:
  ResultWatch(World& world, const std::string& session);
  void settle(rt::Value& cmd);

  struct Process {
    int type;
    std::int64_t serial;
    std::int64_t eventId;
    std::int64_t end;
    std::string text;
  };

 private:
  World& world_;
  Player* player_;
  std::vector<Process> before_;
};

}  // namespace standin
