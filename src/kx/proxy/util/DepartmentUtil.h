#pragma once
// Department rules. Effective levels read the device clock (`deviceMs`, milliseconds): the
// stored level, a stored 0 counting as 1, plus one once the upgrade's end time has passed, so a
// finished upgrade counts before the server confirms it.

#include <cstdint>
#include <string>

#include "kx/proxy/util/ModelClock.h"
#include "kx/proxy/vo/PlayerVO.h"

class DepartmentUtil {
 public:
  static constexpr int PRESIDENT = 1;
  static constexpr int PRODUCT = 2;
  static constexpr int TV = 3;
  static constexpr int STAR = 4;
  static constexpr int HRD = 5;

  // Name of department 1 to 5.
  static std::string getName(int departmentId);

  // Effective level of department 1 to 5; 0 for another id.
  static int level(const PlayerVO& player, int departmentId, std::int64_t deviceMs);
  static int presidentLevel(const PlayerVO& p, std::int64_t deviceMs) { return level(p, PRESIDENT, deviceMs); }
  static int productLevel(const PlayerVO& p, std::int64_t deviceMs) { return level(p, PRODUCT, deviceMs); }
  static int tvLevel(const PlayerVO& p, std::int64_t deviceMs) { return level(p, TV, deviceMs); }
  static int starLevel(const PlayerVO& p, std::int64_t deviceMs) { return level(p, STAR, deviceMs); }
  static int hrdLevel(const PlayerVO& p, std::int64_t deviceMs) { return level(p, HRD, deviceMs); }
  static int presidentLevel(const PlayerVO& p) { return presidentLevel(p, ModelClock::deviceMs()); }
  static int productLevel(const PlayerVO& p) { return productLevel(p, ModelClock::deviceMs()); }
  static int tvLevel(const PlayerVO& p) { return tvLevel(p, ModelClock::deviceMs()); }
  static int starLevel(const PlayerVO& p) { return starLevel(p, ModelClock::deviceMs()); }
  static int hrdLevel(const PlayerVO& p) { return hrdLevel(p, ModelClock::deviceMs()); }

  // Stored level and upgrade end time of department 1 to 5 (0 for another id).
  static int storedLevel(const PlayerVO& player, int departmentId);
  static int upgradeTime(const PlayerVO& player, int departmentId);

  // The personnel department's gain, "20.0%" at level 1.
  static std::string departmentGain(const PlayerVO& player, std::int64_t deviceMs);
  static std::string departmentGain(const PlayerVO& player) { return departmentGain(player, ModelClock::deviceMs()); }
};
