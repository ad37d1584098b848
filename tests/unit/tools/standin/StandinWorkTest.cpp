// The stand-in's studio and pub: a part-time job started within its refusals, its report
// paying the actor and the company once, and the pub's epic list and inquiry, called through the
// gateway as the client calls them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "standin/Gateway.h"
#include "standin/Standin.h"
#include "unit/tools/standin/SignedIn.h"

namespace {

using Json = nlohmann::json;
using rt::Value;

using standintest::kStart;
using standintest::Reply;

class StandinWork : public standintest::SignedIn {
 protected:
  // One idle level-1 actor (serial 11) with full stamina, and nothing running.
  void seed(const Json& more = Json::object()) {
    // The empty lists are named on purpose: seeding replaces a list it is given, so jobs or
    // searches left by an earlier case can't count against the next one. The stamina is dated
    // kStart, so none has built up since.
    Json data = {{"actor_list",
                  {{{"actor_sn", 11},
                    {"actor_id", 1001},
                    {"level", 1},
                    {"status", 1},
                    {"hp", 102},
                    {"hp_update_time", kStart}}}},
                 {"work_list", Json::array()},
                 {"player_op", {{"4", 0}}},
                 {"film_list", Json::array()},
                 {"search_list", Json::array()},
                 {"film_produce", Json::array()}};
    // update() replaces whole top-level entries and doesn't merge inside them. A case that passes
    // its own actor_list therefore drops this actor altogether and must give every field it relies
    // on.
    data.update(more);
    server->seedPlayer("player", data);
  }
  Json actor() {
    // The state is held in a local for the length of the loop; ranging over state()["actor_list"]
    // directly could walk a temporary that is already gone.
    const Json s = state();
    for (const Json& a : s["actor_list"])
      if (a["actor_sn"] == 11) return a;
    // With no actor 11 this gives a null, whose fields also read as null, so a comparison fails
    // instead of stopping the test program.
    return {};
  }
};

TEST_F(StandinWork, AStartMakesTheJobWithItsGainsAndPutsTheActorToWork) {
  seed();
  // Job 1: 5 stamina and 300 s a repetition, award_param 4; level 1 gives X = 25.
  Reply r = call("Vr_work.start_work", {1, 11, 3});
  ASSERT_EQ(r.errNo(), 0) << r.errMsg();
  const Value job = r.data();
  EXPECT_GT(job.get("work_sn").toInt(), 0);
  EXPECT_EQ(job.get("actor_sn").toInt(), 11);
  EXPECT_EQ(job.get("work_id").toInt(), 1);
  // Three repetitions of 300 s end 900 s after the start. The gains below are likewise totals for
  // all three, not for one.
  EXPECT_EQ(job.get("end_time").toNumber(), kStart + 900);
  EXPECT_EQ(job.get("award_exp").toInt(), 30);
  EXPECT_EQ(job.get("award_money").toInt(), 30);
  EXPECT_EQ(job.get("award_proficiency").toInt(), 15);
  EXPECT_EQ(job.get("award_prestige").toInt(), 3);
  EXPECT_EQ(r.cmd().get("update_actor").at(0).get("status").toInt(), 2);
  EXPECT_EQ(r.cmd().get("update_op").get("4").toInt(), 1);
  // Stamina is taken at the start, 3 times 5 from 102, which leaves 87; it doesn't wait for the
  // job's report.
  EXPECT_EQ(actor()["hp"], 102 - 15);
}

TEST_F(StandinWork, RefusalsSayWhyAndChangeNothing) {
  // why only labels a failure in the test's output; the message itself is checked no further than
  // its PHP: prefix. more is parsed and laid over the idle actor's seed. The stamina case sits
  // just past the limit: 20 repetitions take 100 of the 102 points, 21 would take 105.
  const struct {
    const char* why;
    const char* more;
    std::vector<Value> args;
  } cases[] = {
      {"unknown job", "{}", {999, 11, 1}},
      {"not the player's actor", "{}", {1, 12, 1}},
      {"no repetition", "{}", {1, 11, 0}},
      {"a level-2 job for a level-1 actor", "{}", {5, 11, 1}},
      {"stamina for 20 repetitions only", "{}", {1, 11, 21}},
      {"the actor already works",
       R"({"actor_list": [{"actor_sn": 11, "actor_id": 1001, "status": 2, "status_time": 2000000060}]})",
       {1, 11, 1}},
      {"the month's jobs used", R"({"player_op": {"4": 14}})", {1, 11, 1}},
      {"five processes",
       R"({"search_list": [{"search_sn": 1, "status_time": 2000000060}, {"search_sn": 2, "status_time": 2000000060},
                           {"search_sn": 3, "status_time": 2000000060}, {"search_sn": 4, "status_time": 2000000060},
                           {"search_sn": 5, "status_time": 2000000060}]})",
       {1, 11, 1}},
  };
  for (const auto& c : cases) {
    seed(Json::parse(c.more));
    // Taken after seeding, so the comparison shows what the call alone did to the job list.
    const Json before = state();
    Reply r = call("Vr_work.start_work", c.args);
    EXPECT_NE(r.errNo(), 0) << c.why;
    EXPECT_NE(r.errMsg().find("PHP:"), std::string::npos) << c.why;
    EXPECT_EQ(state()["work_list"], before["work_list"]) << c.why;
  }
}

TEST_F(StandinWork, AnEndedJobIsPaidOnceWhenReportedAndCountsTowardsTheQuest) {
  seed({{"quest_list",
         {{{"quest_id", 220103}, {"status", 1}, {"condition_finish", 0}}, {{"quest_id", 120110}, {"status", 1}}}}});
  // A second seed that names only the player leaves the actor and quests above in place. The round
  // starting values make the gains easy to read: 1000 grows to 1030 and prestige goes from 0 to 3.
  server->seedPlayer("player", {{"player", {{"money", 1000}, {"prestige", 0}}}});
  Reply started = call("Vr_work.start_work", {1, 11, 3});
  ASSERT_EQ(started.errNo(), 0) << started.errMsg();
  const std::int64_t sn = started.data().get("work_sn").toInt();

  // Ended, the job stays listed for the client's countdown panel to report, and the inbox
  // gets its result.
  now = kStart + 900;
  // The clock stands exactly on the job's end_time, which already counts as ended. A plain read of
  // the player is enough to bring the result in, but the job isn't paid or removed by it.
  Reply next = call("Vr_player.get_player_info");
  EXPECT_EQ(next.cmd().get("update_result").size(), 1u);
  EXPECT_EQ(state()["work_list"].size(), 1u);

  // The report does the rest in one go: it frees the actor, pays both sides and takes the job off
  // the list.
  Reply report = call("Vr_work.finish_work", {sn});
  EXPECT_EQ(report.errNo(), 0);
  EXPECT_EQ(report.cmd().get("update_actor").at(0).get("status").toInt(), 1);
  EXPECT_EQ(report.cmd().get("update_player").get("money").toInt(), 1030);
  const Json s = state();
  EXPECT_TRUE(s["work_list"].empty());
  EXPECT_EQ(actor()["exp"], 30);
  EXPECT_EQ(actor()["proficiency1"], 15);
  EXPECT_EQ(s["player"]["prestige"], 3);
  // The quest counts the job once, although it ran three repetitions.
  EXPECT_EQ(s["quest_list"][0]["condition_finish"], 1);
  EXPECT_EQ(s["quest_list"][1]["condition_finish"], 3);  // the prestige goal follows the company's prestige

  // Reported again, nothing changes.
  EXPECT_EQ(call("Vr_work.finish_work", {sn}).errNo(), 0);
  EXPECT_EQ(state()["player"]["money"], 1030);
  EXPECT_EQ(state()["quest_list"][0]["condition_finish"], 1);
}

TEST_F(StandinWork, TheEpicListIsEveryEpicActorOfTheTable) {
  Reply r = call("Vr_search.get_able_epic_actor");
  ASSERT_EQ(r.errNo(), 0) << r.errMsg();
  std::vector<std::int64_t> ids;
  // The reply's data is a bare list of actor ids, not of records.
  for (std::size_t i = 0; i < r.data().size(); ++i) ids.push_back(r.data().at(i).toInt());
  EXPECT_EQ(ids.size(), 12u);
  EXPECT_NE(std::find(ids.begin(), ids.end(), 1025), ids.end());
  EXPECT_EQ(std::find(ids.begin(), ids.end(), 1001), ids.end()) << "not an epic actor";
}

TEST_F(StandinWork, AnInquiryTakesTheStagesItemsOrNothing) {
  // Stage 6 (actor 1016) needs two of 1001 and one of 1003.
  server->seedPlayer(
      "player",
      {{"item_list",
        {{{"item_sn", 1}, {"item_id", 1001}, {"quantity", 3}}, {{"item_sn", 2}, {"item_id", 1003}, {"quantity", 0}}}}});
  Reply refused = call("Vr_search.ask", {1016});
  EXPECT_NE(refused.errNo(), 0);
  EXPECT_EQ(state()["item_list"][0]["quantity"], 3) << "a refusal takes nothing";

  server->seedPlayer(
      "player",
      {{"item_list",
        {{{"item_sn", 1}, {"item_id", 1001}, {"quantity", 3}}, {{"item_sn", 2}, {"item_id", 1003}, {"quantity", 1}}}}});
  Reply r = call("Vr_search.ask", {1016});
  ASSERT_EQ(r.errNo(), 0) << r.errMsg();
  EXPECT_EQ(r.cmd().get("update_items").size(), 2u);
  // Three less two leaves 1, and one less one leaves 0. The emptied stack stays in the list with
  // quantity 0, which is why index 1 can still be read.
  EXPECT_EQ(state()["item_list"][0]["quantity"], 1);
  EXPECT_EQ(state()["item_list"][1]["quantity"], 0);

  // Here 1001 is an actor's id, not the item of the same number used above.
  EXPECT_NE(call("Vr_search.ask", {1001}).errNo(), 0) << "not an epic actor";
}

}  // namespace
