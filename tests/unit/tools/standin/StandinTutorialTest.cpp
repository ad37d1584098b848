// The stand-in's road through the tutorial quests: what a founded company starts with, and a
// quest that reaches its goal named for the client to submit.

#include <gtest/gtest.h>

#include <cstdint>

#include "standin/Gateway.h"
#include "standin/Standin.h"
#include "unit/tools/standin/SignedIn.h"

namespace {

using Json = nlohmann::json;
using rt::Value;

using standintest::Reply;

class StandinTutorial : public standintest::SignedIn {
 protected:
  void found() {
    ASSERT_EQ(call("Vr_player.create_role", {"陈家明", 1, 1}).errNo(), 0);
    Reply made = call("Vr_player.create_company", {"嘉禾影业", 1});
    ASSERT_EQ(made.errNo(), 0) << made.errMsg();
    founded = made.cmd();
  }
  std::int64_t firstSerial(const std::string& kind) {
    Value list = call("Vr_worker.get_market_" + kind + "_list").data().get("list");
    return list.size() > 0 ? list.at(0).get(kind + "_sn").toInt64() : 0;
  }
  Value founded;
};

TEST_F(StandinTutorial, AFoundedCompanyHasAnIdleScoutAndRoomForASecond) {
  found();
  EXPECT_EQ(founded.get("update_player").get("department1").toInt(), 2);
  EXPECT_EQ(founded.get("update_player").get("company_name").toString(), "嘉禾影业");
  Value scouts = call("Vr_player.get_player_init").data().get("searcher_list");
  ASSERT_EQ(scouts.size(), 1u);
  EXPECT_EQ(scouts.at(0).get("status").toInt(), 1);

  // The first search goes out with that scout.
  Reply search = call("Vr_search.search", {1, scouts.at(0).get("searcher_sn"), 201});
  EXPECT_EQ(search.errNo(), 0) << search.errMsg();

  // Quest 120107 recruits a second scout: within the cap; a third is not.
  Reply second = call("Vr_worker.recruit_searcher", {firstSerial("searcher")});
  EXPECT_EQ(second.errNo(), 0) << second.errMsg();
  Reply third = call("Vr_worker.recruit_searcher", {firstSerial("searcher")});
  EXPECT_NE(third.errNo(), 0);
}

TEST_F(StandinTutorial, AQuestThatReachesItsGoalIsNamedForSubmissionOnce) {
  found();
  server->seedPlayer("player", {{"quest_list", {{{"quest_id", 120101}, {"status", 1}}}}});
  Reply hired = call("Vr_worker.recruit_actor", {firstSerial("actor")});
  ASSERT_EQ(hired.errNo(), 0) << hired.errMsg();
  Value complete = hired.cmd().get("update_quest");
  ASSERT_EQ(complete.size(), 1u);
  EXPECT_EQ(complete.at(0).get("quest_id").toInt(), 120101);
  EXPECT_EQ(complete.at(0).get("condition_finish").toInt(), 1);

  // Already at its goal: a second recruit changes nothing, so nothing is submitted twice.
  Reply again = call("Vr_worker.recruit_actor", {firstSerial("actor")});
  ASSERT_EQ(again.errNo(), 0) << again.errMsg();
  EXPECT_TRUE(again.cmd().get("update_quest").isUndefined());
  EXPECT_EQ(call("Vr_quest.finish_quest", {120101}).errNo(), 0);
}

TEST_F(StandinTutorial, ASpedUpShootingFreesItsCrew) {
  const auto t = static_cast<std::int64_t>(now);
  server->seedPlayer(
      "player",
      {{"actor_list", {{{"actor_sn", 21}, {"status", 2}, {"status_time", t + 9000}}}},
       {"director_list", {{{"director_sn", 31}, {"status", 2}, {"status_time", t + 9000}}}},
       {"film_list",
        {{{"film_sn", 41}, {"status", 2}, {"status_time", t + 9000}, {"actor_sn", 21}, {"director_sn", 31}}}}});
  Reply sped = call("Vr_film.clean_film_status_time", {41});
  ASSERT_EQ(sped.errNo(), 0) << sped.errMsg();
  Reply released = call("Vr_film.release_film", {41});
  ASSERT_EQ(released.errNo(), 0) << released.errMsg();
  EXPECT_EQ(released.cmd().get("update_actor").at(0).get("status").toInt(), 1);
  const Json s = state();
  EXPECT_EQ(s["actor_list"][0]["status"], 1);
  EXPECT_EQ(s["director_list"][0]["status"], 1);
  // The actor can go to work at once.
  EXPECT_EQ(call("Vr_work.start_work", {1, 21, 1}).errNo(), 0);
}

}  // namespace
