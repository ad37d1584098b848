/*
 * Checks how a department's effective level comes from its stored level and upgrade time, and that
 * the five departments do not mix up their fields. The named accessors and the staff gain are then
 * checked against the same rule, with the time passed in as an argument.
 */
#include <gtest/gtest.h>

#include "kx/proxy/util/DepartmentUtil.h"
#include "support/Values.h"

using kxtest::kNowMs;
using kxtest::kNowSec;

TEST(DepartmentUtil, EffectiveLevelOnBothSidesOfTheUpgradeTime) {
  struct Case {
    // A nonzero upgrade time at or before now adds one level; 0 means no upgrade. The sum has no
    // cap at 10, so a stored 10 becomes 11.
    int stored, uptime, level;
  } cases[] = {
      {3, kNowSec - 1, 4},   {3, kNowSec, 4},     {3, kNowSec + 1, 3}, {3, 0, 3}, {0, 0, 1},
      {0, kNowSec + 1, 1},   {0, kNowSec - 1, 2},  // a stored 0 counts as 1, then one more
      {10, kNowSec - 1, 11},
  };
  for (const auto& c : cases) {
    for (int id = 1; id <= 5; ++id) {
      PlayerVO p;
      switch (id) {
        case 1:
          p.department1 = c.stored, p.department1_uptime = c.uptime;
          break;
        case 2:
          p.department2 = c.stored, p.department2_uptime = c.uptime;
          break;
        case 3:
          p.department3 = c.stored, p.department3_uptime = c.uptime;
          break;
        case 4:
          p.department4 = c.stored, p.department4_uptime = c.uptime;
          break;
        case 5:
          p.department5 = c.stored, p.department5_uptime = c.uptime;
          break;
      }
      EXPECT_EQ(DepartmentUtil::level(p, id, kNowMs), c.level) << "department " << id << " stored " << c.stored;
      // Reads the next department, with 5 wrapping round to 1. It was left at its defaults, so
      // anything but level 1 means the wrong fields were read.
      const int others = DepartmentUtil::level(p, id % 5 + 1, kNowMs);
      EXPECT_EQ(others, 1);
    }
  }
  PlayerVO p;
  p.department1 = 2, p.department2 = 3, p.department3 = 4, p.department4 = 5, p.department5 = 6;
  EXPECT_EQ(DepartmentUtil::presidentLevel(p, kNowMs), 2);
  EXPECT_EQ(DepartmentUtil::productLevel(p, kNowMs), 3);
  EXPECT_EQ(DepartmentUtil::tvLevel(p, kNowMs), 4);
  EXPECT_EQ(DepartmentUtil::starLevel(p, kNowMs), 5);
  EXPECT_EQ(DepartmentUtil::hrdLevel(p, kNowMs), 6);
  // An id outside 1 to 5 gives level 0, which no real department returns in these cases.
  EXPECT_EQ(DepartmentUtil::level(p, 6, kNowMs), 0);
}

TEST(DepartmentUtil, GainAndNames) {
  struct Case {
    int level;
    // The expected gains fit 10% plus 10% per level, so level 3 gives 40%, always with one
    // decimal.
    const char* gain;
  } cases[] = {{1, "20.0%"}, {3, "40.0%"}, {10, "110.0%"}};
  for (const auto& c : cases) {
    PlayerVO p;
    p.department5 = c.level;
    EXPECT_EQ(DepartmentUtil::departmentGain(p, kNowMs), c.gain);
  }
  EXPECT_EQ(DepartmentUtil::getName(4), "@ui.department4");
}
