#include "standin/QuestCalls.h"

#include <algorithm>

#include "standin/Records.h"
#include "standin/Updates.h"
#include "standin/World.h"

namespace standin {

void addQuestCalls(HandlerTable& t) {
  t["Vr_quest.accept_quest"] = [](Call& c) {
    Player& p = c.player();
    const int id = c.arg(0).toInt();
    rt::Array& quests = *p.quests.asArray();
    auto quest = std::find_if(quests.dense.begin(), quests.dense.end(),
                              [id](const rt::Value& q) { return q.get("quest_id").toInt() == id; });
    if (quest == quests.dense.end()) throw CallError{1, "PHP:任务不存在"};
    if (quest->get("status").toInt() != 0) throw CallError{1, "PHP:任务已经接受"};
    quest->set("status", 1);
    quest->set("accept_time", c.world.now());
    rt::Value cmd = rt::Value::object();
    cmd.set("update_quset", rt::Value::array({*quest}));
    mergeUpdate(c.cmd, cmd);
    return rt::Value(true);
  };
  t["Vr_quest.finish_quest"] = [](Call& c) {
    Player& p = c.player();
    int id = c.arg(0).toInt();
    rt::Array& quests = *p.quests.asArray();
    rt::Value* quest = nullptr;
    for (rt::Value& q : quests.dense)
      if (q.get("quest_id").toInt() == id) quest = &q;
    if (!quest || quest->get("status").toInt() == 2) throw CallError{1, "PHP:任务不存在或已提交"};
    quest->set("status", 2);
    quest->set("end_time", c.world.now());
    rt::Value changed = rt::Value::array({*quest});
    // A tutorial quest opens the next one.
    if (id >= kFirstQuest && id < kLastTutorialQuest) {
      bool known = false;
      for (const rt::Value& q : quests.dense) known = known || q.get("quest_id").toInt() == id + 1;
      if (!known) {
        rt::Value next = questRecord(p.playerId, id + 1, 0);
        quests.dense.push_back(next);
        changed.push(next);
      }
    }
    rt::Value cmd = rt::Value::object();
    cmd.set("update_quset", changed);
    cmd.set("update_player", p.record);
    mergeUpdate(c.cmd, cmd);
    return rt::Value(true);
  };
}

}  // namespace standin
