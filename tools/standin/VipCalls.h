#pragma once
// The game server's VIP calls: the award of the company's VIP level and the daily award, each
// taken once, and the extra monthly quotas of films, part-time jobs and HD-CD placements bought
// with diamonds within the VIP level's allowance.

#include <cstdint>

#include "standin/Gateway.h"

namespace standin {

enum class Quota { Films = 1, Jobs = 2, Placements = 3 };

void addVipCalls(HandlerTable& table);

// Extra quotas of a kind the VIP level allows in a month; 0 outside levels 0 to 8.
int vipAllowance(int vip, Quota quota);
// Diamonds for `count` more purchases of a kind after `bought` of them, as the client prices them.
std::int64_t quotaPrice(Quota quota, std::int64_t bought, std::int64_t count);

}  // namespace standin
