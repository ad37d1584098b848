// Quest progress: what an action counts towards the player's running quests.

#include <gtest/gtest.h>

#include "SignedIn.h"
#include "standin/Quests.h"

namespace {

using standin::Goal;

class StandinQuest : public standintest::SignedIn {
 protected:
  rt::Value advance(Goal goal, int amount = 1) {
    rt::Value cmd = rt::Value::object();
    standin::World& w = server->world();
    standin::Player* p = w.playerByAccount(w.accounts.byName("player")->id);
    standin::advanceQuests(w, *p, cmd, goal, amount);
    return cmd;
  }
  int progress(int questId) {
    const nlohmann::json s = state();
    for (const auto& q : s["quest_list"])
      if (q["quest_id"] == questId) return q["condition_finish"].get<int>();
    return -1;
  }
};

TEST_F(StandinQuest, CountsOnlyRunningQuestsOfTheGoalUpToTheirNeed) {
  // 120111 needs three releases, 120104 one; 220101 counts releases too but is not accepted.
  server->seedPlayer("player", {{"quest_list",
                                 {{{"quest_id", 120111}, {"status", 1}},
                                  {{"quest_id", 120104}, {"status", 1}, {"condition_finish", 0}},
                                  {{"quest_id", 220101}, {"status", 0}},
                                  {{"quest_id", 120105}, {"status", 1}}}}});
  rt::Value cmd = advance(Goal::ReleaseFilm);
  ASSERT_EQ(cmd.get("update_quset").size(), 2u);
  EXPECT_EQ(progress(120111), 1);
  EXPECT_EQ(progress(120104), 1);
  EXPECT_EQ(progress(220101), 0);
  EXPECT_EQ(progress(120105), 0);

  advance(Goal::ReleaseFilm, 5);
  EXPECT_EQ(progress(120111), 3);  // capped at the need: completion is an equality test
  // Nothing left to count: no quest changes, and the block stays empty.
  EXPECT_TRUE(advance(Goal::ReleaseFilm).get("update_quset").isNone());
}

TEST_F(StandinQuest, PrestigeIsSetNotCounted) {
  server->seedPlayer("player", {{"quest_list", {{{"quest_id", 120110}, {"status", 1}}}}});
  advance(Goal::Prestige, 120);
  advance(Goal::Prestige, 300);
  EXPECT_EQ(progress(120110), 300);
  advance(Goal::Prestige, 9000);
  EXPECT_EQ(progress(120110), 500);
}

TEST_F(StandinQuest, AcceptingStartsAWaitingQuestOnce) {
  standintest::Reply accepted = call("Vr_quest.accept_quest", {120100});
  ASSERT_EQ(accepted.errNo(), 0);
  EXPECT_EQ(accepted.cmd().get("update_quset").at(0).get("status").toInt(), 1);
  EXPECT_EQ(state()["quest_list"][0]["status"], 1);
  EXPECT_EQ(call("Vr_quest.accept_quest", {120100}).errMsg(), "PHP:任务已经接受");
  EXPECT_EQ(call("Vr_quest.accept_quest", {120105}).errMsg(), "PHP:任务不存在");
}

}  // namespace
