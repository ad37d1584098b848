// The stand-in's talent market and personnel: the shared candidate lists renewed at their
// refresh time, the four recruits and their refusals, quest progress, and the four dismissals,
// refused while the person is busy.

#include <gtest/gtest.h>

#include <set>

#include "standin/Gateway.h"
#include "standin/MarketCalls.h"
#include "standin/Standin.h"
#include "unit/tools/standin/SignedIn.h"

namespace {

using Json = nlohmann::json;
using rt::Value;

using standintest::kStart;
using standintest::Reply;

// The names are spliced into methods and keys: "actor" gives Vr_worker.get_market_actor_list,
// actor_list and actor_sn.
constexpr const char* kKinds[] = {"actor", "director", "scenarist", "searcher"};

// The market lives in the world's common data and the hired people in the player's own lists, so a
// recruit is checked on both sides: gone from the one, present in the other.
class StandinMarket : public standintest::SignedIn {
 protected:
  Reply list(const std::string& kind) { return call("Vr_worker.get_market_" + kind + "_list"); }
  // A reference into the live world, so each use sees the market as the last call left it.
  const Json& market() { return server->world().common["market"]; }
  // A one-candidate market of `kind`, refreshed an hour from now.
  void offer(const std::string& kind, const Json& candidate) {
    // The refresh time must lie ahead of `now`; otherwise the next call would draw a new market
    // over the offered candidate.
    server->seedWorld({{"market", {{"refresh_time", static_cast<std::int64_t>(now) + 3600}, {kind, {candidate}}}}});
  }
};

TEST_F(StandinMarket, EveryKindIsListedWithARefreshTimeAheadAndANewCompanyCanAffordTheFirst) {
  for (const char* kind : kKinds) {
    Reply r = list(kind);
    ASSERT_EQ(r.errNo(), 0) << kind << r.errMsg();
    EXPECT_GT(r.data().get("refresh_time").toNumber(), now) << kind;
    const Value l = r.data().get("list");
    ASSERT_GT(l.size(), 0u) << kind;
    const Json first = standin::valueToJson(l.at(0));
    // Only the first candidate of each kind has to be within 100000; later ones may cost more.
    EXPECT_LE(standin::recruitFee(first, kind), 100000) << kind;
  }
  // Generic and named candidates of every stage.
  for (const char* kind : {"director", "scenarist"}) {
    // `generic` collects a running number and `named` the stages found. Three generic candidates
    // insert 1, 2 and 3, and a fourth would add 4, so the comparison below demands exactly three.
    // Several named ones may share a stage.
    std::set<int> generic, named;
    for (const Json& c : market()[kind]) {
      const int id = c[std::string(kind) + "_id"].get<int>();
      // Id 0 marks a generic candidate. Its row is fetched too but not read; only a named
      // candidate takes its stage from the tables.
      const Json& row = server->world().tables().row(kind, id);
      (id == 0 ? generic : named)
          .insert(id == 0 ? static_cast<int>(generic.size()) + 1 : row[std::string(kind) + "_stage"].get<int>());
    }
    EXPECT_EQ(generic, (std::set<int>{1, 2, 3})) << kind;
    EXPECT_EQ(named, (std::set<int>{1, 2, 3})) << kind;
    EXPECT_EQ(market()[kind][0][std::string(kind) + "_id"], 0) << kind;
  }
}

TEST_F(StandinMarket, TheMarketIsDrawnAnewOnceItsRefreshTimeHasCome) {
  Reply first = list("actor");
  const double refresh = first.data().get("refresh_time").toNumber();
  // One second before the refresh time the old market still stands; at the very second it is
  // replaced.
  now = refresh - 1;
  EXPECT_EQ(list("actor").data().get("refresh_time").toNumber(), refresh);
  now = refresh;
  Reply renewed = list("actor");
  // The next refresh comes four hours later. The new first candidate must have another serial, so
  // a serial from the old list can't be taken for someone in the new one.
  EXPECT_EQ(renewed.data().get("refresh_time").toNumber(), refresh + 4 * 3600);
  EXPECT_NE(renewed.data().get("list").at(0).get("actor_sn").toInt(),
            first.data().get("list").at(0).get("actor_sn").toInt());
}

TEST_F(StandinMarket, ARecruitChargesTheShownFeeHiresAndCountsTowardsTheQuest) {
  // The empty director_list keeps the cap out of the way, and quest 120102 is running so that the
  // recruit has something to count towards.
  server->seedPlayer("player", {{"player", {{"money", 30000}}},
                                {"director_list", Json::array()},
                                {"quest_list", {{{"quest_id", 120102}, {"status", 1}}}}});
  offer("director", {{"director_sn", 900},
                     {"director_name", "阿强"},
                     {"talent1", 10},
                     {"talent2", 20},
                     {"talent3", 30},
                     {"talent4", 40},
                     {"efficiency", 50}});
  Reply r = call("Vr_worker.recruit_director", {900});
  ASSERT_EQ(r.errNo(), 0) << r.errMsg();
  // The fee for this candidate comes to 20000, leaving 10000 for the recruits that follow.
  EXPECT_EQ(r.cmd().get("update_player").get("money").toInt(), 30000 - 20000);
  EXPECT_EQ(r.cmd().get("update_director").at(0).get("director_sn").toInt(), 900);
  EXPECT_EQ(r.cmd().get("update_quset").at(0).get("condition_finish").toInt(), 1);
  ASSERT_EQ(state()["director_list"].size(), 1u);
  EXPECT_EQ(state()["director_list"][0]["director_name"], "阿强");
  EXPECT_TRUE(market()["director"].empty()) << "no longer listed";

  // The 10000 left would not pay the fee again either, so the message shows that a missing
  // candidate is reported ahead of missing money.
  Reply again = call("Vr_worker.recruit_director", {900});
  EXPECT_NE(again.errNo(), 0);
  EXPECT_NE(again.errMsg().find("已被招募"), std::string::npos);

  // Actors of any stage ask no prestige.
  offer("actor", {{"actor_sn", 903}, {"actor_id", 1004}});
  Reply actor = call("Vr_worker.recruit_actor", {903});
  ASSERT_EQ(actor.errNo(), 0) << actor.errMsg();
  // Actor 1004 costs 1900, paid from the 10000 the director left over.
  EXPECT_EQ(actor.cmd().get("update_player").get("money").toInt(), 10000 - 1900);
}

// The table covers the cap, the money and a malformed serial; prestige is tried on both sides of
// its limit afterwards.
TEST_F(StandinMarket, RecruitsAreRefusedAtTheCapWithoutMoneyOrPrestigeAndForBadSerials) {
  struct Case {
    const char* what;
    Json player;
    Json candidate;
    std::vector<Value> args;
    const char* message;
  };
  // The same candidate serves every row, so the refusal comes from the player's state or the
  // argument.
  const Json cheap = {{"actor_sn", 901}, {"actor_id", 1001}};
  const Case cases[] = {
      {"cap", {{"actor_list", {{{"actor_id", 1001}}, {{"actor_id", 1002}}}}}, cheap, {901}, "上限"},
      {"money", {{"player", {{"money", 0}}}, {"actor_list", Json::array()}}, cheap, {901}, "资金不足"},
      {"serial", {{"actor_list", Json::array()}}, cheap, {"abc"}, "参数错误"},
  };
  for (const Case& c : cases) {
    // Keys a row doesn't name keep their earlier values. The serial row thus still has the money
    // row's 0, and its message shows that the argument is checked before the money.
    server->seedPlayer("player", c.player);
    offer("actor", c.candidate);
    Reply r = call("Vr_worker.recruit_actor", c.args);
    EXPECT_NE(r.errNo(), 0) << c.what;
    EXPECT_NE(r.errMsg().find(c.message), std::string::npos) << c.what << ": " << r.errMsg();
    EXPECT_EQ(market()["actor"].size(), 1u) << c.what << ": still listed";
  }

  // Money is plentiful and the list empty, so 4799, one below the 4800 needed, is the sole reason
  // to refuse.
  server->seedPlayer("player",
                     {{"player", {{"money", 1000000}, {"prestige", 4799}}}, {"scenarist_list", Json::array()}});
  offer("scenarist", {{"scenarist_sn", 902}, {"scenarist_id", 4}});  // a named one of stage 2
  Reply r = call("Vr_worker.recruit_scenarist", {902});
  EXPECT_NE(r.errNo(), 0);
  EXPECT_NE(r.errMsg().find("声望不足4800"), std::string::npos) << r.errMsg();
  // One more point of prestige is enough. The candidate needs no second offer because the refusal
  // left it listed.
  server->seedPlayer("player", {{"player", {{"prestige", 4800}}}});
  EXPECT_EQ(call("Vr_worker.recruit_scenarist", {902}).errNo(), 0);
}

TEST_F(StandinMarket, DismissalsAreRefusedWhileThePersonIsBusy) {
  // Far enough ahead that settling doesn't end the job, script or search before the dismissal is
  // judged.
  const auto later = static_cast<std::int64_t>(kStart) + 600;
  struct Case {
    const char* kind;
    Json seed;
  };
  // A person can be held from two sides: by a job, film or search that names the serial, or, as in
  // the last row, by a status and time in their own record.
  const Case busy[] = {
      {"actor", {{"work_list", {{{"actor_sn", 7}, {"end_time", later}}}}}},
      {"actor", {{"film_list", {{{"actor_sn", 7}, {"status", 2}}}}}},
      {"director", {{"film_list", {{{"director_sn", 7}, {"status", 2}}}}}},
      {"scenarist", {{"film_list", {{{"scenarist_sn", 7}, {"status", 0}, {"status_time", later}}}}}},
      {"searcher", {{"search_list", {{{"searcher_sn", 7}, {"status_time", later}}}}}},
      {"director", {{"director_list", {{{"director_sn", 7}, {"status", 2}, {"status_time", later}}}}}},
  };
  for (const Case& c : busy) {
    const std::string list = std::string(c.kind) + "_list";
    // The lists start empty so that a row isn't refused because of what the row before it seeded.
    Json seed = {{"film_list", Json::array()},
                 {"work_list", Json::array()},
                 {"search_list", Json::array()},
                 {list, {{{std::string(c.kind) + "_sn", 7}}}}};
    // Applied last, so the final row's director_list replaces the plain, idle director set just
    // above.
    seed.update(c.seed);
    server->seedPlayer("player", seed);
    Reply r = call("Vr_worker.dismiss_" + std::string(c.kind), {7});
    EXPECT_NE(r.errNo(), 0) << c.seed.dump();
    EXPECT_NE(r.errMsg().find("不能解雇"), std::string::npos) << r.errMsg();
    EXPECT_EQ(state()[list].size(), 1u) << c.seed.dump();
  }
  for (const char* kind : kKinds) {
    const std::string list = std::string(kind) + "_list";
    // This clears the busy lists left by the loop above, and seeds two people so that the check
    // can tell the right one was removed: 7 goes and 8 stays.
    server->seedPlayer("player", {{"film_list", Json::array()},
                                  {"work_list", Json::array()},
                                  {"search_list", Json::array()},
                                  {list, {{{std::string(kind) + "_sn", 7}}, {{std::string(kind) + "_sn", 8}}}}});
    EXPECT_EQ(call("Vr_worker.dismiss_" + std::string(kind), {7}).errNo(), 0) << kind;
    ASSERT_EQ(state()[list].size(), 1u) << kind;
    EXPECT_EQ(state()[list][0][std::string(kind) + "_sn"], 8) << kind;
    EXPECT_NE(call("Vr_worker.dismiss_" + std::string(kind), {7}).errNo(), 0) << kind << ": already gone";
  }
}

}  // namespace
