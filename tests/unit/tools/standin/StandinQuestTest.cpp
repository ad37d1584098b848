// Quest progress: what an action counts towards the player's running quests.

#include <gtest/gtest.h>

#include "SignedIn.h"
#include "standin/QuestCalls.h"
#include "standin/Quests.h"

namespace {

using standin::Goal;

// Some tests call the quest counting directly through `advance`; others go through the accept and
// finish calls. Both kinds then read the stored list with `progress`. In the replies,
// `update_quset` carries the changed quests and `update_quest` the ones just completed.
class StandinQuest : public standintest::SignedIn {
 protected:
  // Runs the counting without a game call around it, so the returned object holds nothing but what
  // the quest code put there.
  rt::Value advance(Goal goal, int amount = 1) {
    rt::Value cmd = rt::Value::object();
    standin::World& w = server->world();
    // Used unchecked below, so the account must exist and have a player before a test calls this.
    standin::Player* p = w.playerByAccount(w.accounts.byName("player")->id);
    standin::advanceQuests(w, *p, cmd, goal, amount);
    return cmd;
  }
  // Returns -1 for a quest that is not on the list, which keeps a missing quest from passing as
  // one with progress 0.
  int progress(int questId) {
    // A named copy keeps the list alive during the loop. It is const, so the keys read below must
    // be present: nlohmann's const operator[] does not add a missing one.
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
  // One release moves 120111 from nothing to 1 of 3 and 120104 from 0 to 1 of 1. The other two
  // stay put: 220101 is not running and 120105 follows another goal.
  rt::Value cmd = advance(Goal::ReleaseFilm);
  ASSERT_EQ(cmd.get("update_quset").size(), 2u);
  // Only the quest that reached its need is reported complete.
  ASSERT_EQ(cmd.get("update_quest").size(), 1u);
  EXPECT_EQ(cmd.get("update_quest").at(0).get("quest_id").toInt(), 120104);
  // This quest was seeded without a `condition_finish`, so a missing count starts from 0.
  EXPECT_EQ(progress(120111), 1);
  EXPECT_EQ(progress(120104), 1);
  EXPECT_EQ(progress(220101), 0);
  EXPECT_EQ(progress(120105), 0);

  // 1 + 5 would be 6. The completed list again has one entry, now for 120111, since 120104 was
  // already at its need and is not reported twice.
  cmd = advance(Goal::ReleaseFilm, 5);
  EXPECT_EQ(progress(120111), 3);  // capped at the need: completion is an equality test
  EXPECT_EQ(cmd.get("update_quest").size(), 1u);
  // Nothing left to count: no quest changes, and the block stays empty.
  EXPECT_TRUE(advance(Goal::ReleaseFilm).get("update_quset").isNone());
}

// The amount passed for this goal is the total held, not a gain: 120 and then 300 gives 300 rather
// than 420. The cap at the need still holds, so 9000 is stored as 500.
TEST_F(StandinQuest, PrestigeIsSetNotCounted) {
  server->seedPlayer("player", {{"quest_list", {{{"quest_id", 120110}, {"status", 1}}}}});
  advance(Goal::Prestige, 120);
  advance(Goal::Prestige, 300);
  EXPECT_EQ(progress(120110), 300);
  advance(Goal::Prestige, 9000);
  EXPECT_EQ(progress(120110), 500);
}

TEST_F(StandinQuest, AcceptingStartsAWaitingQuestOnce) {
  // Nothing is seeded here: the account starts with 120100 waiting at the head of its quest list.
  standintest::Reply accepted = call("Vr_quest.accept_quest", {120100});
  ASSERT_EQ(accepted.errNo(), 0);
  EXPECT_EQ(accepted.cmd().get("update_quset").at(0).get("status").toInt(), 1);
  EXPECT_EQ(state()["quest_list"][0]["status"], 1);
  EXPECT_EQ(call("Vr_quest.accept_quest", {120100}).errMsg(), "PHP:任务已经接受");
  // A quest that is not on the player's list gets a different message from one that is already
  // running.
  EXPECT_EQ(call("Vr_quest.accept_quest", {120105}).errMsg(), "PHP:任务不存在");
}

// Prestige earned before accepting must count at once; otherwise the quest would stay at 0 until
// the next change of prestige.
TEST_F(StandinQuest, AcceptingAPrestigeQuestCountsThePrestigeHeld) {
  server->seedPlayer("player",
                     {{"player", {{"prestige", 320}}}, {"quest_list", {{{"quest_id", 120110}, {"status", 0}}}}});
  standintest::Reply accepted = call("Vr_quest.accept_quest", {120110});
  ASSERT_EQ(accepted.errNo(), 0);
  EXPECT_EQ(progress(120110), 320);
  const rt::Value changed = accepted.cmd().get("update_quset");
  // Reads the last entry because the same quest may be listed once for its new status and again
  // for its progress; the later entry is the one that must carry 320.
  EXPECT_EQ(changed.at(changed.size() - 1).get("condition_finish").toInt(), 320);
}

TEST_F(StandinQuest, OnlyACompleteRunningQuestIsSubmitted) {
  // Statuses here are 0 for waiting, 1 for running and 2 for submitted. `id` is the quest asked
  // for, while the seeded quest is 120100 in each case, so 120199 stands for a quest the player
  // does not have.
  struct Case {
    int status, progress, id;
    const char* error;
  };
  // 120100 needs one search.
  for (const Case& k : {Case{0, 0, 120100, "PHP:任务未完成"}, Case{1, 0, 120100, "PHP:任务未完成"},
                        Case{2, 1, 120100, "PHP:任务不存在或已提交"}, Case{1, 1, 120199, "PHP:任务不存在或已提交"}}) {
    server->seedPlayer(
        "player", {{"player", {{"money", 100}}},
                   {"quest_list", {{{"quest_id", 120100}, {"status", k.status}, {"condition_finish", k.progress}}}}});
    standintest::Reply r = call("Vr_quest.finish_quest", {k.id});
    EXPECT_EQ(r.errMsg(), k.error) << k.status << " " << k.progress;
    // The list still has one entry, so a refused submission does not open the next quest, and the
    // money below shows that it pays nothing.
    EXPECT_EQ(state()["quest_list"].size(), 1u);
    EXPECT_EQ(state()["player"]["money"], 100);
  }
}

TEST_F(StandinQuest, SubmittingPaysTheRewardAndOpensTheNextQuest) {
  // 120100 pays 5000 dollars, 10 diamonds, 10 prestige and one item 1001; 120110 wants 500 prestige.
  server->seedPlayer("player", {{"player", {{"money", 100}, {"gold", 1}, {"prestige", 495}}},
                                {"item_list", {{{"item_sn", 900}, {"item_id", 1001}, {"quantity", 2}}}},
                                {"quest_list",
                                 {{{"quest_id", 120100}, {"status", 1}, {"condition_finish", 1}},
                                  {{"quest_id", 120110}, {"status", 1}, {"condition_finish", 495}}}}});
  // The reward also feeds another quest: 495 + 10 = 505 prestige, which takes 120110 to its need
  // of 500 within the same call.
  standintest::Reply done = call("Vr_quest.finish_quest", {120100});
  ASSERT_EQ(done.errNo(), 0) << done.errMsg();
  const rt::Value cmd = done.cmd();
  const rt::Value player = cmd.get("update_player");
  EXPECT_EQ(player.get("money").toInt(), 5100);
  EXPECT_EQ(player.get("gold").toInt(), 11);
  EXPECT_EQ(player.get("prestige").toInt(), 505);
  ASSERT_EQ(cmd.get("update_items").size(), 1u);
  EXPECT_EQ(cmd.get("update_items").at(0).get("quantity").toInt(), 3);  // onto the stack held

  const nlohmann::json s = state();
  // The two seeded quests plus the one opened by the submission. The submitted quest stays in the
  // list with status 2.
  ASSERT_EQ(s["quest_list"].size(), 3u);
  EXPECT_EQ(s["quest_list"][0]["status"], 2);
  EXPECT_EQ(s["quest_list"][2]["quest_id"], 120101);  // the row's next, not yet accepted
  EXPECT_EQ(s["quest_list"][2]["status"], 0);
  EXPECT_EQ(progress(120110), 500);  // prestige paid counts, up to the need
  std::vector<int> ids;
  for (std::size_t i = 0; i < cmd.get("update_quset").size(); ++i)
    ids.push_back(cmd.get("update_quset").at(i).get("quest_id").toInt());
  // The order shows the steps: the submitted quest is marked, the next one is opened, and then the
  // prestige paid is counted.
  EXPECT_EQ(ids, (std::vector<int>{120100, 120101, 120110}));

  // A new stack for an item not held; the next is opened once only.
  server->seedPlayer(
      "player",
      {{"quest_list",
        {{{"quest_id", 120103}, {"status", 1}, {"condition_finish", 1}}, {{"quest_id", 120104}, {"status", 0}}}}});
  standintest::Reply again = call("Vr_quest.finish_quest", {120103});
  ASSERT_EQ(again.errNo(), 0) << again.errMsg();
  EXPECT_EQ(again.cmd().get("update_items").at(0).get("item_id").toInt(), 2004);
  EXPECT_EQ(again.cmd().get("update_items").at(0).get("quantity").toInt(), 1);
  // 120104 follows 120103 and is already on the list, so submitting must leave two entries instead
  // of adding a duplicate.
  EXPECT_EQ(state()["quest_list"].size(), 2u);
}

// The choice goes by position, not by the sign of the number: the first two entries and whatever
// follows the last semicolon are dropped.
TEST_F(StandinQuest, AwardItemsAreTheEntriesBetweenTheCurrenciesAndTheLast) {
  using Items = std::vector<std::pair<std::int64_t, std::int64_t>>;
  // Splits into "-1,5000", "-2,10", "1001,1" and an empty tail, which leaves the one item.
  EXPECT_EQ(standin::awardItems("-1,5000;-2,10;1001,1;"), (Items{{1001, 1}}));
  EXPECT_EQ(standin::awardItems("-1,20000;-2,20;5001,1;1009,1;"), (Items{{5001, 1}, {1009, 1}}));
  EXPECT_EQ(standin::awardItems("-1,3000;-2,0;"), Items{});
  // A single entry is in a currency's place, so it yields nothing although 7 looks like an item.
  EXPECT_EQ(standin::awardItems("7,2;"), Items{});
  // The parts are "a", "b", "x," and "7". Just the third is kept, and its unreadable number and
  // empty quantity both become 0 instead of failing.
  EXPECT_EQ(standin::awardItems("a;b;x,;7"), (Items{{0, 0}}));
}

}  // namespace
