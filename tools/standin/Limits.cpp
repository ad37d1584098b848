/*
 * Works out a department's current level and how much of something a company may have. Both are
 * computed from the player's record at each call and change nothing. Limits come from a table by
 * president level, with the player's own counters added for three of them.
 */
#include "standin/Limits.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace standin {

namespace {

// By level 1 to 10: films, jobs, placements a month; directors, scenarists, actors, scouts.
constexpr std::array<std::array<int, 7>, 10> kLimits{{
    {3, 14, 2, 1, 1, 2, 1},
    {4, 24, 4, 2, 2, 4, 2},
    {6, 34, 6, 2, 2, 4, 2},
    {7, 44, 8, 3, 3, 6, 3},
    {7, 54, 10, 3, 3, 6, 3},
    {8, 64, 12, 4, 4, 8, 4},
    {9, 74, 14, 4, 4, 8, 4},
    {10, 84, 16, 5, 5, 10, 5},
    {11, 94, 18, 5, 5, 10, 5},
    {12, 104, 20, 6, 6, 12, 6},
}};

// A missing or non-numeric counter counts as 0.
long long counter(const Player& p, const char* key) {
  auto it = p.op.find(key);
  return it != p.op.end() && it->is_number() ? it->get<long long>() : 0;
}

}  // namespace

int departmentLevel(const World& world, const Player& player, Department department) {
  const std::string key = "department" + std::to_string(static_cast<int>(department));
  const int level = std::max(1, player.record.get(key).toInt());
  const std::int64_t up = player.record.get(key + "_uptime").toInt64();
  // An upgrade whose time has passed counts before it is stored: level 3 gives 4. Code that stores
  // the higher level must also clear the uptime, or the upgrade counts twice.
  return up > 0 && up <= world.now() ? level + 1 : level;
}

long long companyLimit(const World& world, const Player& player, Limit limit) {
  // Levels outside 1 to 10 use the nearest row, so level 12 reads the last one.
  const auto row = static_cast<std::size_t>(std::clamp(presidentLevel(world, player), 1, 10) - 1);
  // The enum value is the column index, so the order of Limit must match the table.
  const auto column = static_cast<std::size_t>(limit);
  long long value = kLimits[row][column];
  if (limit == Limit::Films) value += counter(player, "3");
  if (limit == Limit::Jobs) value += counter(player, "5");
  if (limit == Limit::Placements) value += counter(player, "7");
  return value;
}

}  // namespace standin
