/*
 * Runs department upgrades on the clock. upgradeDepartment takes the cost and stores an end time
 * but leaves the level alone; foldUpgrade later raises the level and clears that time, and
 * settleUpgrades calls it for each upgrade that has run out. Level and end time are two fields of
 * the player's record, such as "department3" and "department3_uptime".
 */
#include "standin/PresidentCalls.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "standin/FilmCalls.h"
#include "standin/Limits.h"
#include "standin/Tables.h"
#include "standin/Updates.h"

namespace standin {

namespace {

constexpr int kDepartments = 5;
constexpr int kTopLevel = 10;
constexpr std::int64_t kUpgradeSeconds = 3600;

std::string levelKey(int department) { return "department" + std::to_string(department); }
std::string endKey(int department) { return levelKey(department) + "_uptime"; }

void changed(rt::Value& cmd, const Player& p, std::initializer_list<std::string> keys) {
  rt::Value u = rt::Value::object();
  for (const std::string& k : keys) u.set(k, p.record.get(k));
  rt::Value block = rt::Value::object();
  block.set("update_player", u);
  mergeUpdate(cmd, block);
}

// [department_id]: checks the client's enabling rule, the process count, the money and, for the
// president's office, the prestige; then takes the cost and starts an hour's upgrade.
rt::Value upgradeDepartment(Call& c) {
  Player& p = c.player();
  const rt::Value arg = c.arg(0);
  const int k = arg.isNumber() ? arg.toInt() : 0;
  // The comparison with the number as sent refuses a fraction such as 2.5, and an argument that is
  // no number has become 0 and fails the range test.
  if (k < 1 || k > kDepartments || arg.toNumber() != k) throw CallError{1, "PHP:部门不存在"};
  const std::int64_t now = c.world.now();
  if (p.record.get(endKey(k)).toInt64() > now) throw CallError{2, "PHP:该部门正在升级中"};
  const int level = departmentLevel(c.world, p, static_cast<Department>(k));
  if (level >= kTopLevel) throw CallError{3, "PHP:部门已达最高等级"};
  const int president = presidentLevel(c.world, p);
  // The president's office moves first: with all five at level 3 only it can go to 4, and the
  // others may follow once it is there.
  if (k == static_cast<int>(Department::President)) {
    for (int d = 2; d <= kDepartments; ++d)
      if (departmentLevel(c.world, p, static_cast<Department>(d)) != president)
        throw CallError{4, "PHP:各部门等级须先达到总裁室等级"};
  } else if (level >= president) {
    throw CallError{4, "PHP:部门等级不能超过总裁室等级"};
  }
  if (runningProcesses(c.world, p) >= c.world.tables().config("process_max", 5)) throw CallError{5, "PHP:当前进程已满"};
  // From level 3 the president's office costs 180000 and another department 90000.
  const std::int64_t cost = static_cast<std::int64_t>(level) * (k == 1 ? 60000 : 30000);
  const auto money = static_cast<std::int64_t>(p.record.get("money").toNumber());
  if (money < cost) throw CallError{6, "PHP:资金不足"};
  if (k == 1) {
    // Level 3 asks for 310 prestige, which is only required and not spent.
    const std::int64_t need = static_cast<std::int64_t>(level) * 100 + 10;
    if (static_cast<std::int64_t>(p.record.get("prestige").toNumber()) < need)
      throw CallError{7, "PHP:公司声望不足" + std::to_string(need)};
  }
  p.record.set("money", rt::Value(static_cast<double>(money - cost)));
  p.record.set(endKey(k), rt::Value(static_cast<double>(now + kUpgradeSeconds)));
  changed(c.cmd, p, {"money", levelKey(k), endKey(k)});
  return rt::Value(true);
}

}  // namespace

void foldUpgrade(Player& p, int department, rt::Value& cmd) {
  const std::string level = levelKey(department);
  // A stored 0 becomes 2, because it stands for level 1.
  p.record.set(level, std::max(1, p.record.get(level).toInt()) + 1);
  p.record.set(endKey(department), 0);
  changed(cmd, p, {level, endKey(department)});
}

void settleUpgrades(World& world, Player& player, rt::Value& cmd) {
  const std::int64_t now = world.now();
  for (int d = 1; d <= kDepartments; ++d) {
    const std::int64_t end = player.record.get(endKey(d)).toInt64();
    // An end time of 0 means no upgrade is under way. One that ends right now is folded, and since
    // folding clears the time, a second pass leaves it alone.
    if (end > 0 && end <= now) foldUpgrade(player, d, cmd);
  }
}

void addPresidentCalls(HandlerTable& t) { t["Vr_player.upgrade_department"] = upgradeDepartment; }

}  // namespace standin
