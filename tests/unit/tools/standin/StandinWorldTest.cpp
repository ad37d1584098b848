// The stand-in as the game's world: a player's seeded lists in the start-of-game reply and over
// a restart, the common world made from the tables, processes that end on an outside clock, the
// pushed update block and the request log. Calls go straight through the gateway, as the HTTP
// route hands them over.

#include <gtest/gtest.h>

#include <set>

#include "standin/Gateway.h"
#include "standin/Standin.h"
#include "unit/tools/standin/SignedIn.h"

namespace {

using Json = nlohmann::json;
using rt::Value;

using standintest::kStart;
using standintest::Reply;

// Adds nothing to the signed-in fixture; it only gives these tests a suite name of their own.
class StandinWorld : public standintest::SignedIn {
 protected:
};

TEST_F(StandinWorld, SeededListsComeBackInTheStartOfGameReplyAndSurviveARestart) {
  // The records are left partial on purpose. The actor has only its table id, the first film has
  // no serial and the second has nothing but one, so the checks below can tell seeded values from
  // those the server fills in.
  server->seedPlayer("player", {{"player", {{"money", 4321}, {"company_name", "东方影业"}}},
                                {"player_op", {{"update_op", {{"2", 2}, {"4", 5}}}}},
                                {"actor_list", {{{"actor_id", 1001}}}},
                                {"film_list", {{{"film_name", "都市风云"}, {"status", 1}}, {{"film_sn", 77}}}},
                                {"quest_list", {{{"quest_id", 120103}, {"status", 1}}}}});
  // A copy, not a reference, because it has to outlive the restart. The comparison near the end
  // shows that the common world is read back and not made afresh.
  Json common = server->world().common;
  restart();

  Value d = call("Vr_player.get_player_init").data();
  // Every list must be present even when nothing was seeded for it: director_list comes back
  // empty, not missing.
  for (const char* key : {"actor_list", "director_list", "film_broadcast", "film_list", "film_produce", "film_sell",
                          "item_list", "news_list", "player_op", "quest_list", "scenarist_list", "search_list",
                          "searcher_list", "server_start", "work_list", "result_list"})
    EXPECT_TRUE(d.has(key)) << key;
  EXPECT_EQ(d.get("director_list").size(), 0u);

  // An actor seeded by its table row carries the row's name and talents, and the player's id.
  const Json& row = server->world().tables().row("actor", 1001);
  ASSERT_FALSE(row.is_null());
  Value actor = d.get("actor_list").at(0);
  EXPECT_EQ(actor.get("actor_name").toString(), row["actor_name"].get<std::string>());
  EXPECT_EQ(actor.get("talent3").toInt(), row["talent3"].get<int>());
  EXPECT_EQ(actor.get("status").toInt(), 1);
  // Only one player exists here, so the first entry of the map is the signed-in one and its key is
  // the player's id.
  EXPECT_EQ(actor.get("player_id").toInt(), server->world().players().begin()->first);

  Value films = d.get("film_list");
  ASSERT_EQ(films.size(), 2u);
  EXPECT_EQ(films.at(0).get("film_name").toString(), "都市风云");
  EXPECT_EQ(films.at(0).get("set_ratings").toString(), "C");  // a default of the kind
  EXPECT_EQ(films.at(1).get("film_sn").toInt(), 77);
  // A set drops duplicates, so three entries mean that the serials made for the actor and the
  // first film differ from each other and from the 77 given later in the same seed.
  std::set<int> serials{actor.get("actor_sn").toInt(), films.at(0).get("film_sn").toInt(), 77};
  EXPECT_EQ(serials.size(), 3u);

  EXPECT_EQ(d.get("player_op").get("update_op").get("2").toInt(), 2);
  EXPECT_EQ(d.get("player_op").get("update_op").get("4").toInt(), 5);
  // A counter the seed didn't name reads as 0.
  EXPECT_EQ(d.get("player_op").get("update_op").get("17").toInt(), 0);
  EXPECT_EQ(d.get("quest_list").at(0).get("quest_id").toInt(), 120103);
  EXPECT_EQ(call("Vr_player.get_player_info").data().get("money").toInt(), 4321);
  EXPECT_EQ(server->world().common, common);

  // Serials go on above those read back.
  server->seedPlayer("player", {{"item_list", {{{"item_id", 1001}}}}});
  // A new serial must lie above 77, the one given by hand, or a later record could share a serial
  // with one that was stored.
  EXPECT_GT(state()["item_list"][0]["item_sn"].get<int>(), 77);
}

TEST_F(StandinWorld, ABadSeedIsRefusedWholeAndChangesNothing) {
  server->seedPlayer("player", {{"film_list", {{{"film_name", "旧片"}}}}});
  // The whole state is kept for comparison, not just the film list, since a bad seed may also
  // carry a good part. In the last case the item list is valid and only the gold is wrong, so
  // nothing may be stored until all of it has been checked.
  Json before = state();
  const Json cases[] = {
      {{"film_list", {{{"film_nmae", "x"}}}}},                           // misspelt field
      {{"film_list", {{{"status", "0"}}}}},                              // a number field given a text
      {{"films", Json::array()}},                                        // no such list
      {{"film_list", 5}},                                                // not records
      {{"film_list", {{{"film_sn", 3}}, {{"film_sn", 3}}}}},             // one serial twice
      {{"player", {{"moneys", 1}}}},                                     // no such field
      {{"player", {{"company_name", 5}}}},                               // a text field given a number
      {{"player_op", {{"18", 1}}}},                                      // no such counter
      {{"item_list", {{{"item_id", 1}}}}, {"player", {{"gold", "x"}}}},  // good list, bad field
  };
  for (const Json& bad : cases) {
    EXPECT_THROW(server->seedPlayer("player", bad), std::invalid_argument) << bad.dump();
    EXPECT_EQ(state(), before) << bad.dump();
  }
  // An unknown player raises out_of_range, while wrong contents raise invalid_argument. The
  // world's seed checks its names as strictly, down to a misspelt field inside a market record.
  EXPECT_THROW(server->seedPlayer("nobody", {}), std::out_of_range);
  EXPECT_THROW(server->playerState("nobody"), std::out_of_range);
  EXPECT_THROW(server->seedWorld({{"banks", Json::array()}}), std::invalid_argument);
  EXPECT_THROW(server->seedWorld({{"market", {{"actor", {{{"actor_sn", 1}, {"nmae", "x"}}}}}}}), std::invalid_argument);
}

TEST_F(StandinWorld, AScriptEndsOnTheOutsideClockWhenACallReadsThePlayer) {
  // Two scripts end an hour apart, each tied to its own scenarist by serial, so the test can see
  // that settling one leaves the other running.
  server->seedPlayer("player",
                     {{"scenarist_list",
                       {{{"scenarist_sn", 5}, {"status", 2}, {"status_time", kStart + 3600}},
                        {{"scenarist_sn", 6}, {"status", 2}, {"status_time", kStart + 7200}}}},
                      {"film_list",
                       {{{"film_sn", 9}, {"status", 0}, {"status_time", kStart + 3600}, {"scenarist_sn", 5}},
                        {{"film_sn", 10}, {"status", 0}, {"status_time", kStart + 7200}, {"scenarist_sn", 6}}}}});
  now = kStart + 3599;
  // One second early, the read must settle nothing and carry no update block at all.
  EXPECT_TRUE(call("Vr_player.get_player_info").cmd().isUndefined());
  EXPECT_EQ(state()["scenarist_list"][0]["status"], 2);

  // The scenarist is free again; the script waits in status 0 until the player names it.
  now = kStart + 3600;
  Reply r = call("Vr_player.get_player_info");
  // The reply's time is the outside clock's, so it moves only when the test moves it.
  EXPECT_EQ(r.body.get("time").toNumber(), kStart + 3600);
  ASSERT_EQ(r.cmd().get("update_scenarist").size(), 1u);
  EXPECT_EQ(r.cmd().get("update_scenarist").at(0).get("scenarist_sn").toInt(), 5);
  EXPECT_EQ(r.cmd().get("update_scenarist").at(0).get("status").toInt(), 1);
  // The film doesn't change when its script ends, so it must not appear in the update block
  // either.
  EXPECT_TRUE(r.cmd().get("update_film").isUndefined());
  EXPECT_EQ(state()["film_list"][0]["status"], 0);
  EXPECT_EQ(state()["scenarist_list"][1]["status"], 2);
  EXPECT_TRUE(call("Vr_player.get_player_info").cmd().isUndefined());  // settled once

  // A refused call keeps what settling changed for the next reply.
  server->seedPlayer("player", {{"player", {{"player_name", "陈家明"}}}});
  now = kStart + 7200;
  // The seeded name means the player already has a role, so this call is refused. It still settles
  // scenarist 6 on the way, and that change would be lost to the client if it went out only with
  // the refusal.
  EXPECT_EQ(call("Vr_player.create_role", {"另一个人", 1, 1}).errNo(), 4);
  Reply next = call("Vr_player.get_player_init");
  // The start-of-game reply shows the change twice: in the update block held over from the refused
  // call and in its own list.
  EXPECT_EQ(next.cmd().get("update_scenarist").at(0).get("scenarist_sn").toInt(), 6);
  EXPECT_EQ(next.data().get("scenarist_list").at(1).get("status").toInt(), 1);
  EXPECT_EQ(next.data().get("film_list").at(1).get("status").toInt(), 0);
}

TEST_F(StandinWorld, APushedUpdateJoinsTheNextSuccessfulGameReplyOnly) {
  // The actor is given as a single record, yet the reply holds a list, which is the form read
  // below with at(0).
  server->pushUpdate({{"update_player", {{"money", 5}}}, {"update_actor", {{"actor_sn", 7}}}});
  EXPECT_EQ(call("Vr_player.create_company", {"东方影业", 1}).errNo(), 4);  // refused: no role yet
  // The pushed money and the new role's name arrive in the same update_player, so the two blocks
  // are merged field by field; replacing one with the other would lose either value.
  Reply r = call("Vr_player.create_role", {"陈家明", 1, 2});
  ASSERT_EQ(r.errNo(), 0);
  EXPECT_EQ(r.cmd().get("update_player").get("money").toInt(), 5);
  EXPECT_EQ(r.cmd().get("update_player").get("player_name").toString(), "陈家明");  // the call's own
  EXPECT_EQ(r.cmd().get("update_actor").at(0).get("actor_sn").toInt(), 7);
  // The pushed block is spent by the first success and must not come again.
  EXPECT_TRUE(call("Vr_player.get_player_info").cmd().isUndefined());
  EXPECT_THROW(server->pushUpdate(Json::array()), std::invalid_argument);
}

TEST_F(StandinWorld, TheLogNamesEveryCallItsOutcomeAndNoSecret) {
  Reply unknown = call("Vr_film.no_such_call", {3});
  // A call that doesn't exist is answered with a fault, not with an error number as a refused call
  // is.
  EXPECT_TRUE(unknown.fault);
  EXPECT_EQ(unknown.body.get("faultCode").toString(), "AMFPHP_INEXISTANT_METHOD");
  call("Vr_player.create_company", {"东方影业", 1});
  callOn(standin::Envelope::Account, "Nemi_member.login", {"player", "secret1"});

  std::vector<standin::LoggedCall> log = server->requestLog();
  // Four, not three: the fixture's own sign-in is logged first. Stopping here on a wrong count
  // keeps the indexing below within the list.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].method, "Vr_platform.kx_login");
  EXPECT_EQ(log[0].args[1], "***");
  EXPECT_EQ(log[1].method, "Vr_film.no_such_call");
  EXPECT_EQ(log[1].args, Json::array({3}));
  EXPECT_EQ(log[1].outcome, "fault: no such method");
  EXPECT_EQ(log[2].outcome, "errno 4: PHP:请先创建角色");
  EXPECT_EQ(log[3].gateway, "account");
  // Only the second argument is masked; the account name stays readable.
  EXPECT_EQ(log[3].args, Json::array({"player", "***"}));
  EXPECT_EQ(log[3].outcome, "ok");
  EXPECT_EQ(log[3].time, kStart);
}

// Each kind has its own queue: asking for a company between the names takes none of them. The
// queue is used in order whatever argument the call passes, and once it is empty the last scripted
// name must not be repeated.
TEST_F(StandinWorld, ScriptedNamesComeFirstInTheirOrder) {
  server->scriptRandom("name", "司徒美");
  server->scriptRandom("name", "欧阳大文");
  server->scriptRandom("company", "嘉禾影业");
  EXPECT_EQ(call("Vr_player.random_company").data().toString(), "嘉禾影业");
  EXPECT_EQ(call("Vr_player.random_name", {2}).data().toString(), "司徒美");
  EXPECT_EQ(call("Vr_player.random_name", {1}).data().toString(), "欧阳大文");
  EXPECT_NE(call("Vr_player.random_name", {1}).data().toString(), "欧阳大文");
}

TEST_F(StandinWorld, TheCommonWorldIsMadeFromTheTables) {
  const standin::World& w = server->world();
  const Json& c = w.common;
  // The market's next refresh is four hours, 14400 s, after the starting clock.
  EXPECT_EQ(c["market"]["refresh_time"].get<double>(), kStart + 4 * 3600);
  for (const char* kind : {"actor", "director", "scenarist", "searcher"}) {
    // Checked before the first entry is read, and the serial's key is built from the kind, as in
    // actor_sn.
    ASSERT_FALSE(c["market"][kind].empty()) << kind;
    EXPECT_NE(c["market"][kind][0][std::string(kind) + "_sn"], 0) << kind;
  }
  const Json& candidate = c["market"]["actor"][0];
  EXPECT_EQ(candidate["actor_name"], w.tables().row("actor", candidate["actor_id"].get<int>())["actor_name"]);

  // Malls and cinemas are keyed by the building's id in the table. Types other than 4 and 1 aren't
  // checked here.
  for (const auto& [id, b] : w.tables().table("street_building").items()) {
    int type = b["street_building_type"].get<int>();
    if (type == 4) {
      EXPECT_FALSE(c["malls"][id]["machines"].empty()) << id;
    } else if (type == 1) {
      EXPECT_FALSE(c["cinemas"][id]["showings"].empty()) << id;
    }
  }
  const Json& wealth = c["rankings"]["1"];
  ASSERT_EQ(wealth.size(), c["companies"].size());
  // Written as i + 1 < size so that an empty list doesn't wrap the unsigned size below zero.
  // Companies with equal money are allowed next to each other, but their ranks still count up by
  // one.
  for (std::size_t i = 0; i + 1 < wealth.size(); ++i) {
    EXPECT_EQ(wealth[i]["rank"], i + 1);
    EXPECT_GE(wealth[i]["money"].get<double>(), wealth[i + 1]["money"].get<double>());
  }

  // New companies re-rank the world; the rest stays.
  Json malls = c["malls"];
  // The poorer company is given first, so finding the richer one at the top proves that the
  // ranking sorts by money and doesn't keep the seed's order. The malls were copied beforehand to
  // compare against the world after the seed.
  server->seedWorld(
      {{"companies", {{{"company_name", "小公司"}, {"money", 1}}, {{"company_name", "大公司"}, {"money", 9}}}}});
  EXPECT_EQ(server->world().common["rankings"]["1"][0]["company_name"], "大公司");
  EXPECT_EQ(server->world().common["malls"], malls);
}

}  // namespace
