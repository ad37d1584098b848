#pragma once
// The game server's studio calls: an idle actor sent to a part-time job. An ended job stays
// listed until the client reports it ("Vr_work.finish_work"), which pays it: the countdown
// panel reports the jobs it finds ended in the list at its rebuild.

#include <cstdint>

#include "runtime/core/Value.h"
#include "standin/Gateway.h"

namespace standin {

void addWorkCalls(HandlerTable& table);

// One repetition's gains at actor level `level` for a job with `awardParam`, as the client
// previews them; 0 where a divisor is 0 or the level has no row.
struct JobGains {
  std::int64_t exp = 0;
  std::int64_t money = 0;
};
JobGains jobGains(const World& world, std::int64_t level, std::int64_t awardParam);

}  // namespace standin
