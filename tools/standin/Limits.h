#pragma once
// The company's limits as the game server holds them: the departments' effective levels, and by
// the president's office level the monthly quotas (with those bought) and the staff caps. The
// client shows the same figures.

#include "standin/World.h"

namespace standin {

enum class Department { President = 1, Product = 2, Tv = 3, Star = 4, Hrd = 5 };

// A department's effective level: a stored 0 counts as 1, a finished upgrade as one more.
int departmentLevel(const World& world, const Player& player, Department department);
inline int presidentLevel(const World& world, const Player& player) {
  return departmentLevel(world, player, Department::President);
}
inline int productLevel(const World& world, const Player& player) {
  return departmentLevel(world, player, Department::Product);
}

// In the client's order of the limits list.
enum class Limit { Films = 0, Jobs, Placements, Directors, Scenarists, Actors, Scouts };

// One limit at the president's office level (levels past the table count as its last row). The
// three monthly quotas add the player's bought quotas (counters "3", "5" and "7").
long long companyLimit(const World& world, const Player& player, Limit limit);

}  // namespace standin
