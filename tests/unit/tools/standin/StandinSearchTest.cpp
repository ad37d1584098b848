// The stand-in's talent search: the start and its refusals, the find scripted or drawn, the end
// by the clock and by the tutorial's free finish, and taking an item or signing an actor.

#include <gtest/gtest.h>

#include "standin/Gateway.h"
#include "standin/Standin.h"
#include "unit/tools/standin/SignedIn.h"

namespace {

using Json = nlohmann::json;
using rt::Value;

using standintest::kStart;
using standintest::Reply;

// Serial number of the scout that `seed` puts into the company. The searches below name it.
constexpr int kScout = 501;
// A place the search call accepts, in contrast to 999 in the refusal table.
constexpr int kStreet = 101;

// `seed` lays down a whole company and `ended` builds on it with a finished search, so a test of
// taking the find need not start a search and move the clock first.
class StandinSearch : public standintest::SignedIn {
 protected:
  // A company with one idle scout of efficiency 50, money, diamonds and prestige; `more`
  // replaces lists and adds to the company's fields.
  void seed(const Json& more = Json::object()) {
    // Enough to start the kinds of search used here and to pay the signing fee, so a test for a
    // shortage has to lower one of these itself.
    Json player = {{"money", 300000}, {"gold", 100}, {"prestige", 5000}};
    // The company's fields are merged one by one: {"money", 1999} changes the money and leaves the
    // diamonds at 100. The type check is needed because an empty `{}` in a case table gives a null
    // value, not an object.
    if (more.is_object() && more.contains("player")) player.update(more["player"]);
    // The lists are spelled out even when empty, so that repeated seeding in a loop does not
    // inherit actors, items or searches from the case before.
    Json data = {{"searcher_list", {{{"searcher_sn", kScout}, {"efficiency", 50}}}},
                 {"search_list", Json::array()},
                 {"actor_list", Json::array()},
                 {"item_list", Json::array()},
                 {"film_list", Json::array()},
                 {"work_list", Json::array()},
                 {"film_produce", Json::array()}};
    if (more.is_object()) data.update(more);
    // Has to follow the update above, which replaces top-level keys whole and would leave a
    // "player" holding just the fields given in `more`.
    data["player"] = player;
    server->seedPlayer("player", data);
  }
  // The company with one ended search and its find, not yet taken.
  void ended(int sn, int type, int result, double endedAt, Json more = Json::object()) {
    // Written after `more` is passed in, so it replaces a search list found there. A null `more`
    // becomes an object at this assignment.
    more["search_list"] = {{{"search_sn", sn},
                            {"searcher_sn", kScout},
                            {"status_time", static_cast<std::int64_t>(endedAt)},
                            {"result_type", type},
                            {"result", result}}};
    seed(more);
  }
  Json listed(const char* list) { return state()[list]; }
};

TEST_F(StandinSearch, AStartChargesTheKindSendsTheScoutAndKeepsTheScriptedFind) {
  seed();
  // Fixes the next draw completely: an actor as the kind of find, and number 1013. Without it the
  // find would be random and could not be compared.
  server->scriptRandom("search", {{"result_type", 2}, {"result", 1013}});
  Reply r = call("Vr_search.search", {1, kScout, kStreet});
  ASSERT_EQ(r.errNo(), 0) << r.errMsg();
  // Efficiency 50: 25 minutes, as the launch screen shows.
  EXPECT_EQ(r.data().get("status_time").toNumber(), kStart + 25 * 60);
  EXPECT_EQ(r.data().get("searcher_sn").toInt(), kScout);
  EXPECT_EQ(r.data().get("status").toInt(), 0);
  EXPECT_EQ(r.data().get("result_type").toInt(), 2);
  EXPECT_EQ(r.data().get("result").toInt(), 1013);
  // A search of kind 1 is paid in money and costs 2000, while kinds 4 and 5 below take diamonds.
  EXPECT_EQ(r.cmd().get("update_player").get("money").toInt(), 300000 - 2000);
  // Scout status 2 means at work and 1 means idle again. The scout's status is what blocks the
  // next start.
  EXPECT_EQ(r.cmd().get("update_searcher").at(0).get("status").toInt(), 2);

  // The diamonds would suffice, so the refusal comes from the scout still being out on the first
  // search.
  Reply diamonds = call("Vr_search.search", {4, kScout, kStreet});
  EXPECT_EQ(diamonds.errMsg(), "PHP:这位星探正在工作中");

  seed({{"searcher_list", {{{"searcher_sn", kScout}}, {{"searcher_sn", kScout + 1}}}}});
  // Scripts the kind of find but not which actor, so the test can check just a lower bound for the
  // number.
  server->scriptRandom("search", 3);
  Reply epic = call("Vr_search.search", {5, kScout + 1, kStreet});
  ASSERT_EQ(epic.errNo(), 0) << epic.errMsg();
  EXPECT_EQ(epic.cmd().get("update_player").get("gold").toInt(), 100 - 50);
  EXPECT_EQ(epic.data().get("result_type").toInt(), 3);
  EXPECT_GE(epic.data().get("result").toInt(), 1016) << "an actor of stage 6 or above";
}

TEST_F(StandinSearch, EachRefusalSaysWhyAndChangesNothing) {
  struct Case {
    const char* why;
    Json seed;
    std::vector<Value> args;
    const char* message;
  };
  // The scout is marked as working with an end still ahead of the clock, so it is not freed before
  // the call is checked.
  const Json busy = {{"searcher_list", {{{"searcher_sn", kScout}, {"status", 2}, {"status_time", 2000000600}}}}};
  // Five running searches fill the process limit. They name no scout, so the company's own scout
  // is idle and cannot cause the refusal.
  Json five = Json::array();
  for (int i = 0; i < 5; ++i) five.push_back({{"search_sn", 900 + i}, {"status_time", 2000000600}});
  // Each row breaks one condition and leaves the rest valid. The amounts are one short: 1999
  // against a cost of 2000, and 19 diamonds against 20.
  const Case cases[] = {
      {"unknown kind", {}, {99, kScout, kStreet}, "PHP:没有这种搜索方式"},
      {"no such scout", {}, {1, 77, kStreet}, "PHP:公司没有这位星探"},
      {"scout at work", busy, {1, kScout, kStreet}, "PHP:这位星探正在工作中"},
      {"unknown street", {}, {1, kScout, 999}, "PHP:没有这个地点"},
      {"five processes", {{"search_list", five}}, {1, kScout, kStreet}, "PHP:当前进程已满"},
      {"money short", {{"player", {{"money", 1999}}}}, {1, kScout, kStreet}, "PHP:港币不足"},
      {"diamonds short", {{"player", {{"gold", 19}}}}, {4, kScout, kStreet}, "PHP:钻石不足"},
  };
  for (const Case& c : cases) {
    seed(c.seed);
    // Taken after seeding, so the comparison covers what the refused call did and not what the
    // seed changed.
    const Json before = state();
    Reply r = call("Vr_search.search", c.args);
    EXPECT_EQ(r.errMsg(), c.message) << c.why;
    EXPECT_EQ(state()["search_list"], before["search_list"]) << c.why;
    EXPECT_EQ(state()["player"]["money"], before["player"]["money"]) << c.why;
  }
}

TEST_F(StandinSearch, TheEndByTheClockFreesTheScoutAndCountsTheQuestOnce) {
  seed({{"quest_list", {{{"quest_id", 220104}, {"status", 1}}}}});
  // Nothing is scripted, so the find is drawn. The test holds whatever it is, because the scout
  // and the quest depend on the end alone.
  Reply r = call("Vr_search.search", {1, kScout, kStreet});
  ASSERT_EQ(r.errNo(), 0) << r.errMsg();
  // Exactly the end for a scout of efficiency 50: 25 * 60 = 1500 seconds after the start.
  now = kStart + 25 * 60;
  Reply later = call("Vr_player.get_player_info");
  EXPECT_EQ(later.cmd().get("update_searcher").at(0).get("status").toInt(), 1);
  EXPECT_EQ(later.cmd().get("update_quset").at(0).get("condition_finish").toInt(), 1);
  Reply again = call("Vr_player.get_player_info");
  // The end was handled by the call before, so neither the quest nor the scout may appear as
  // changed again.
  EXPECT_FALSE(again.cmd().has("update_quset"));
  EXPECT_FALSE(again.cmd().has("update_searcher"));
}

TEST_F(StandinSearch, TheTutorialFinishIsFreeAndEndsTheSearchAtOnce) {
  seed({{"quest_list", {{{"quest_id", 120100}, {"status", 1}}}}});
  Reply r = call("Vr_search.search", {4, kScout, kStreet});
  ASSERT_EQ(r.errNo(), 0) << r.errMsg();
  const int sn = r.data().get("search_sn").toInt();
  // Sent while the clock still stands at the start, so the search is cut short instead of running
  // out.
  Reply done = call("Vr_search.clean_search_status_time", {sn});
  ASSERT_EQ(done.errNo(), 0) << done.errMsg();
  // The end is moved to the current time. The scout is freed and the quest counted in the same
  // reply, without waiting for another call.
  EXPECT_EQ(done.cmd().get("update_search").at(0).get("status_time").toNumber(), kStart);
  EXPECT_EQ(done.cmd().get("update_searcher").at(0).get("status").toInt(), 1);
  EXPECT_EQ(done.cmd().get("update_quset").at(0).get("condition_finish").toInt(), 1);
  // Kind 4 costs 20 diamonds, which leaves 80. A charge for finishing early would make it less.
  EXPECT_EQ(state()["player"]["gold"], 100 - 20) << "only the search itself was paid";
}

TEST_F(StandinSearch, AFoundItemJoinsTheBagOnce) {
  ended(31, 1, 1003, kStart - 60);
  Reply r = call("Vr_search.receive_result", {31});
  ASSERT_EQ(r.errNo(), 0) << r.errMsg();
  EXPECT_EQ(r.cmd().get("update_items").at(0).get("item_id").toInt(), 1003);
  EXPECT_EQ(r.cmd().get("update_search").at(0).get("status").toInt(), 1);
  // The first take sets the search's status to 1 and leaves the search on the list, which is how a
  // second attempt is recognised and told apart from an unknown search.
  EXPECT_EQ(call("Vr_search.receive_result", {31}).errMsg(), "PHP:这次搜索的结果已经领取");
  EXPECT_EQ(listed("item_list").size(), 1u);
}

TEST_F(StandinSearch, AFifthStageActorSignsForTheFeeWithinTheWindowAndTheCap) {
  ended(32, 2, 1013, kStart - 60);
  Reply r = call("Vr_search.receive_result", {32});
  ASSERT_EQ(r.errNo(), 0) << r.errMsg();
  EXPECT_EQ(r.cmd().get("update_actor").at(0).get("actor_id").toInt(), 1013);
  // The signing fee for this actor is 100000, which leaves 200000.
  EXPECT_EQ(r.cmd().get("update_player").get("money").toInt(), 300000 - 100000);

  struct Case {
    const char* why;
    Json more;
    double endedAt;
    const char* message;
  };
  // The window row ends the search exactly 24 hours ago, which is already too late. The fee row is
  // one short of 100000. The last row has actor 1013 in the company before the find is taken.
  const Case cases[] = {
      {"window passed", {}, kStart - 24 * 3600, "PHP:招募时间已过"},
      {"prestige short", {{"player", {{"prestige", 199}}}}, kStart - 60, "PHP:公司声望不足"},
      {"fee short", {{"player", {{"money", 99999}}}}, kStart - 60, "PHP:港币不足，无法支付签约费"},
      {"already signed", {{"actor_list", {{{"actor_id", 1013}}}}}, kStart - 60, "PHP:这位艺人已经在公司旗下"},
  };
  for (const Case& c : cases) {
    ended(33, 2, 1013, c.endedAt, c.more);
    EXPECT_EQ(call("Vr_search.receive_result", {33}).errMsg(), c.message) << c.why;
  }
  Json full = Json::array();
  // Forty actors with the numbers 1001 to 1012 repeated. The find is 1014, so the refusal comes
  // from the cap and not from having that actor already.
  for (int i = 0; i < 40; ++i) full.push_back({{"actor_id", 1001 + (i % 12)}});
  ended(34, 2, 1014, kStart - 60, {{"actor_list", full}});
  EXPECT_EQ(call("Vr_search.receive_result", {34}).errMsg(), "PHP:公司艺人数量已达上限");
}

TEST_F(StandinSearch, AnEpicActorAsksForTheLikedItemsAndTakesThem) {
  // 叶锦荣 likes two of item 1001 and one of item 1003.
  ended(35, 3, 1016, kStart - 60, {{"item_list", {{{"item_sn", 71}, {"item_id", 1001}, {"quantity", 1}}}}});
  EXPECT_EQ(call("Vr_search.receive_result", {35}).errMsg(), "PHP:喜好品不足");
  // Seeds the same search again with enough of both items: 3 - 2 leaves one of item 1001, and 1 -
  // 1 leaves none of item 1003, whose entry must then go.
  ended(
      35, 3, 1016, kStart - 60,
      {{"item_list",
        {{{"item_sn", 71}, {"item_id", 1001}, {"quantity", 3}}, {{"item_sn", 72}, {"item_id", 1003}, {"quantity", 1}}}},
       {"quest_list", {{{"quest_id", 120114}, {"status", 1}}}}});
  Reply r = call("Vr_search.receive_result", {35});
  ASSERT_EQ(r.errNo(), 0) << r.errMsg();
  EXPECT_EQ(r.cmd().get("update_actor").at(0).get("actor_id").toInt(), 1016);
  // Signing this actor also counts towards the running quest 120114, in the same reply.
  EXPECT_EQ(r.cmd().get("update_quset").at(0).get("condition_finish").toInt(), 1);
  const Json items = listed("item_list");
  ASSERT_EQ(items.size(), 1u) << "the used-up item leaves the list";
  EXPECT_EQ(items[0]["quantity"], 1);
  EXPECT_EQ(state()["player"]["money"], 300000) << "no fee for an epic actor";
}

TEST_F(StandinSearch, NothingFoundAndRunningSearchesCannotBeTaken) {
  // A find of type 0 is a search that ended with nothing, which has its own message although the
  // search itself is over.
  ended(36, 0, 0, kStart - 60);
  EXPECT_EQ(call("Vr_search.receive_result", {36}).errMsg(), "PHP:这次搜索一无所获");
  // The find is already stored while the search has a minute to run, so the end time must be
  // checked before anything is handed out.
  ended(37, 1, 1003, kStart + 60);
  EXPECT_EQ(call("Vr_search.receive_result", {37}).errMsg(), "PHP:搜索还没有结束");
  EXPECT_EQ(call("Vr_search.receive_result", {99}).errMsg(), "PHP:没有这次搜索");
}

}  // namespace
