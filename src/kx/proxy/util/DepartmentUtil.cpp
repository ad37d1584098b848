/*
 * Looks up a department's stored level and upgrade end time by id, and combines them with the
 * caller's time into an effective level. Nothing is written back to the player record, so the
 * result depends on the time passed in.
 */
#include "kx/proxy/util/DepartmentUtil.h"

#include <cstdio>

#include "kx/proxy/util/IntRange.h"
#include "kx/util/AppUtil.h"

std::string DepartmentUtil::getName(int departmentId) {
  return AppUtil::getLang("@ui.department" + std::to_string(departmentId));
}

int DepartmentUtil::storedLevel(const PlayerVO& p, int id) {
  switch (id) {
    case 1:
      return p.department1;
    case 2:
      return p.department2;
    case 3:
      return p.department3;
    case 4:
      return p.department4;
    case 5:
      return p.department5;
  }
  return 0;
}

int DepartmentUtil::upgradeTime(const PlayerVO& p, int id) {
  switch (id) {
    case 1:
      return p.department1_uptime;
    case 2:
      return p.department2_uptime;
    case 3:
      return p.department3_uptime;
    case 4:
      return p.department4_uptime;
    case 5:
      return p.department5_uptime;
  }
  return 0;
}

int DepartmentUtil::level(const PlayerVO& p, int id, std::int64_t deviceMs) {
  if (id < PRESIDENT || id > HRD) return 0;
  const int stored = storedLevel(p, id);
  const std::int64_t up = upgradeTime(p, id);
  // An end time of 0 means no upgrade is counted. With stored level 0, end time 100 and deviceMs
  // 100000, the level is 1 + 1 = 2.
  const bool upgraded = up > 0 && up * 1000 <= deviceMs;
  return kxrange::clampInt(std::int64_t{stored == 0 ? 1 : stored} + (upgraded ? 1 : 0));
}

std::string DepartmentUtil::departmentGain(const PlayerVO& p, std::int64_t deviceMs) {
  char text[48];
  // Level 3 gives (0.1 + 0.3) * 100, shown as "40.0%".
  std::snprintf(text, sizeof text, "%.1f%%", (0.1 + 0.1 * hrdLevel(p, deviceMs)) * 100);
  return text;
}
