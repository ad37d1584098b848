/*
 * Turns one action of the player into progress on the running quests it counts for: the new
 * progress is stored in the player's own quest list first, then the changed quests are merged into
 * the reply.
 */
#include "standin/Quests.h"

#include <algorithm>

#include "standin/Updates.h"

namespace standin {

void advanceQuests(World& world, Player& player, rt::Value& cmd, Goal goal, int amount) {
  rt::Array* quests = player.quests.asArray();
  if (!quests || amount < 0) return;
  rt::Value changed = rt::Value::array();
  rt::Value completed = rt::Value::array();
  for (rt::Value& q : quests->dense) {
    if (q.get("status").toInt() != 1) continue;
    const nlohmann::json& row = world.tables().row("quest", q.get("quest_id").toInt());
    if (!row.is_object() || row.value("condition_type", 0) != static_cast<int>(goal)) continue;
    const long long need = row.value("condition_need", 0LL);
    const long long was = q.get("condition_finish").toInt();
    // Prestige replaces the stored figure: need 50, stored 30 and amount 40 give 40, where a
    // counted goal gives min(50, 70) = 50.
    const long long base = goal == Goal::Prestige ? 0 : was;
    const long long now = std::min(need, base + amount);
    // A counted quest already at its need stops here, so it is not reported complete twice.
    if (now == was) continue;
    q.set("condition_finish", static_cast<double>(now));
    changed.push(q);
    if (now == need) completed.push(q);
  }
  if (changed.asArray()->dense.empty()) return;
  rt::Value block = rt::Value::object();
  block.set("update_quset", changed);
  if (!completed.asArray()->dense.empty()) block.set("update_quest", completed);
  mergeUpdate(cmd, block);
}

}  // namespace standin
