// The stand-in's speed-ups of running processes and the report of an ended part-time job,
// called straight through the game handlers.

#include <gtest/gtest.h>

#include "standin/Gateway.h"
#include "standin/OfficeCalls.h"
#include "standin/StateFile.h"
#include "standin/Updates.h"

namespace {

using nlohmann::json;
using standin::Call;
using standin::CallError;

// A fixed clock makes every remaining time, and so every price, exact.
constexpr std::int64_t kNow = 2000000000;

// The constructor gives one player a process of each kind, all still running at kNow. The tests
// then call the handlers directly, without gateway or connection, and read the results from the
// player's lists and record.
class StandinOffice : public testing::Test {
 protected:
  StandinOffice() {
    world.setClockSource([] { return static_cast<double>(kNow); });
    // The tests keep this pointer for their whole run, even after RefusalsChangeNothing adds a
    // second player, so the world must not move its players.
    player = &world.playerFor("acc", "1");
    session = world.openSession(*player);
    // The actor is tied to job 4 and the searcher below to search 5; ending those processes has to
    // turn their status from 2 to 1.
    player->list("actor_list") = json::array({{{"actor_sn", 50}, {"status", 2}, {"exp", 100}, {"proficiency1", 3}}});
    player->list("searcher_list") = json::array({{{"searcher_sn", 60}, {"status", 2}, {"status_time", kNow + 600}}});
    player->list("film_list") = json::array(
        {{{"film_sn", 1}, {"status", 0}, {"status_time", kNow + 3600}},
         {{"film_sn", 2}, {"status", 3}, {"status_time", 0}, {"ordinary_quantity", 5}, {"paramount_quantity", 0}}});
    // The run ends in 179 seconds and the job below in 180, one on each side of a price step: 2
    // against 3.
    player->list("film_produce") = json::array({{{"produce_sn", 3},
                                                 {"film_sn", 2},
                                                 {"produce_type", 1},
                                                 {"produce_quantity", 40},
                                                 {"event_time", kNow + 179}}});
    player->list("work_list") = json::array({{{"work_sn", 4},
                                              {"actor_sn", 50},
                                              {"work_id", 1},
                                              {"award_exp", 30},
                                              {"award_proficiency", 5},
                                              {"award_money", 200},
                                              {"award_prestige", 2},
                                              {"end_time", kNow + 180}}});
    player->list("search_list") =
        json::array({{{"search_sn", 5}, {"searcher_sn", 60}, {"status", 0}, {"status_time", kNow + 600}}});
    // Department 3 is on its way from level 4 to 5, with 60 seconds to go.
    player->record.set("department3_uptime", static_cast<double>(kNow + 60));
    player->record.set("department3", 4);
    player->quests = rt::Value::array();  // past the tutorial: every speed-up is paid
  }

  // The reply's data and update block, or the refusal.
  struct Reply {
    // Set when the handler threw a CallError; cmd is then left undefined. Any other exception
    // passes through and fails the test.
    std::optional<CallError> refused;
    rt::Value cmd;
  };
  // Stands in for the gateway: it builds the Call by hand with a single number as argument, and
  // turns a thrown refusal into a value the tests can check.
  Reply call(const std::string& method, std::int64_t arg) {
    Call c{world, method, {rt::Value(static_cast<double>(arg))}, session, {}, {}};
    try {
      handlers.at(method)(c);
    } catch (const CallError& e) {
      return {e, {}};
    }
    // As the gateway sends it: what the call's settling ended, then the call's own changes.
    rt::Value cmd;
    standin::mergeUpdate(cmd, c.settledCmd);
    standin::mergeUpdate(cmd, c.cmd);
    return {std::nullopt, cmd};
  }
  int gold() const { return player->record.get("gold").toInt(); }
  // Replaces the whole quest list, so just one quest, with status 1, is there at a time.
  void setQuest(int id) {
    player->quests = rt::Value::array();
    player->quests.push(standin::questRecord(player->playerId, id, 1));
  }

  standin::World world;
  standin::HandlerTable handlers = standin::gameHandlers();
  standin::Player* player = nullptr;
  std::string session;
};

TEST_F(StandinOffice, EachSpeedUpTakesTheClientsPriceAndEndsItsProcess) {
  struct Case {
    const char* method;
    std::int64_t serial;
    int price;
    const char* updated;  // a list the update block carries
  };
  // The prices all fit one for each full 180 seconds left, plus 2: 3600 / 180 + 2 = 22, and 600 /
  // 180 cut to 3, plus 2, is 5. The upgrade call takes a department number where the others take a
  // serial.
  const Case cases[] = {
      {"Vr_film.clean_film_status_time", 1, 22, "update_film"},
      {"Vr_film.clean_film_produce_status_time", 3, 2, nullptr},
      {"Vr_work.clean_work_status_time", 4, 3, "update_actor"},
      {"Vr_search.clean_search_status_time", 5, 5, "update_search"},
      {"Vr_player.clean_upgrade_status_time", 3, 2, nullptr},
  };
  // Carried through all rows: 100 gold less 22, 2, 3, 5 and 2 leaves 66. It also exposes a refused
  // second call that charged, since the next row's sum would be off.
  int left = gold();
  for (const Case& c : cases) {
    Reply r = call(c.method, c.serial);
    ASSERT_FALSE(r.refused) << c.method << ": " << r.refused->errMsg;
    left -= c.price;
    EXPECT_EQ(gold(), left) << c.method;
    EXPECT_EQ(r.cmd.get("update_player").get("gold").toInt(), left) << c.method;
    if (c.updated) {
      EXPECT_TRUE(r.cmd.get(c.updated).isArray()) << c.method;
    }
    // The process has ended by now, so there is nothing left to speed up.
    EXPECT_EQ(call(c.method, c.serial).refused.has_value(), true) << c.method << " a second time";
  }
  EXPECT_EQ(player->list("film_list")[0]["status"], 0) << "written: it waits for its name";
  EXPECT_LE(player->list("film_list")[0]["status_time"].get<double>(), kNow);
  EXPECT_TRUE(player->list("film_produce").empty());
  // The 40 CDs of the run join the 5 in stock.
  EXPECT_EQ(player->list("film_list")[1]["ordinary_quantity"], 45);
  EXPECT_TRUE(player->list("work_list").empty());
  const json& actor = player->list("actor_list")[0];
  EXPECT_EQ(actor["status"], 1);
  // The job's awards are added to what the actor had: 100 + 30 here and 3 + 5 for the proficiency.
  EXPECT_EQ(actor["exp"], 130);
  EXPECT_EQ(actor["proficiency1"], 8) << "the job trains acting";
  // A new player starts with 100000, and the job pays 200.
  EXPECT_EQ(player->record.get("money").toInt(), 100200);
  EXPECT_EQ(player->list("search_list")[0]["status_time"], kNow);
  EXPECT_EQ(player->list("searcher_list")[0]["status"], 1);
  EXPECT_EQ(player->record.get("department3").toInt(), 5);
  EXPECT_EQ(player->record.get("department3_uptime").toInt(), 0) << "the level is not counted again";
}

TEST_F(StandinOffice, RefusalsChangeNothing) {
  // Film 90 exists and is running, but belongs to another player; the caller must not reach it by
  // its serial.
  standin::Player& other = world.playerFor("other", "1");
  other.list("film_list") = json::array({{{"film_sn", 90}, {"status", 0}, {"status_time", kNow + 60}}});
  player->list("film_list").push_back({{"film_sn", 7}, {"status", 2}, {"status_time", kNow}});  // ends now
  struct Case {
    const char* method;
    std::int64_t serial;
    int errNo;
  };
  // Besides the other player's film, the rows try processes with no time left: film 7 ends at this
  // very second, film 2 has status_time 0, and departments 1 and 6 were given no running upgrade.
  for (const Case& c : {Case{"Vr_film.clean_film_status_time", 90, 1}, Case{"Vr_film.clean_film_status_time", 7, 1},
                        Case{"Vr_film.clean_film_status_time", 2, 1}, Case{"Vr_player.clean_upgrade_status_time", 1, 1},
                        Case{"Vr_player.clean_upgrade_status_time", 6, 1}}) {
    Reply r = call(c.method, c.serial);
    ASSERT_TRUE(r.refused) << c.method << " " << c.serial;
    EXPECT_EQ(r.refused->errNo, c.errNo);
    EXPECT_EQ(gold(), 100);
  }
  // One short of the price. The refusal must leave both the gold and the film's end time as they
  // were.
  player->record.set("gold", 21);
  Reply r = call("Vr_film.clean_film_status_time", 1);  // costs 22
  ASSERT_TRUE(r.refused);
  EXPECT_EQ(r.refused->errMsg, "PHP:钻石不足，无法加速进程！");
  EXPECT_EQ(gold(), 21);
  EXPECT_EQ(player->list("film_list")[0]["status_time"], kNow + 3600);
  player->record.set("gold", 22);
  EXPECT_FALSE(call("Vr_film.clean_film_status_time", 1).refused) << "exactly the price is enough";
  EXPECT_EQ(gold(), 0);
}

// With no gold at all, a speed-up can pass only if it costs nothing. Quest 120105 frees the burn,
// 120108 the job and 120100 the search.
TEST_F(StandinOffice, TheTutorialsInstantFinishesAreFree) {
  player->record.set("gold", 0);
  setQuest(120105);
  EXPECT_FALSE(call("Vr_film.clean_film_produce_status_time", 3).refused);
  setQuest(120108);
  EXPECT_FALSE(call("Vr_work.clean_work_status_time", 4).refused);
  setQuest(120100);
  EXPECT_FALSE(call("Vr_search.clean_search_status_time", 5).refused);
  // Quest 120100 is still set, so this shows that it frees the search without freeing the film.
  EXPECT_TRUE(call("Vr_film.clean_film_status_time", 1).refused) << "the panel's speed-ups are paid";
  EXPECT_EQ(gold(), 0);
}

TEST_F(StandinOffice, FinishWorkPaysAnEndedJobOnce) {
  // Reporting too early changes nothing: the job stays in the list and no actor update comes back.
  EXPECT_EQ(call("Vr_work.finish_work", 4).cmd.get("update_actor").isUndefined(), true) << "still running";
  EXPECT_EQ(player->list("work_list").size(), 1u);
  // The clock moves to the job's exact end_time, which already counts as ended.
  world.setClockSource([] { return static_cast<double>(kNow + 180); });
  Reply first = call("Vr_work.finish_work", 4);
  EXPECT_FALSE(first.refused);
  EXPECT_EQ(first.cmd.get("update_player").get("money").toInt(), 100200);
  EXPECT_TRUE(player->list("work_list").empty());
  // A repeated report is accepted and answered with an empty update, so the award can't be drawn
  // twice. Serial 0, at the end, isn't refused either.
  Reply again = call("Vr_work.finish_work", 4);
  EXPECT_FALSE(again.refused);
  EXPECT_TRUE(again.cmd.isUndefined());
  EXPECT_EQ(player->record.get("money").toInt(), 100200);
  EXPECT_EQ(player->list("actor_list")[0]["exp"], 130);
  EXPECT_FALSE(call("Vr_work.finish_work", 0).refused);
}

TEST(StandinOfficePrice, MatchesTheClientsRule) {
  // 179 and 180 sit on the two sides of a price step, and even a single second costs the minimum
  // of 2.
  for (auto [remaining, price] : {std::pair<std::int64_t, std::int64_t>{3600, 22}, {179, 2}, {180, 3}, {1, 2}})
    EXPECT_EQ(standin::speedUpPrice(remaining), price) << remaining;
}

}  // namespace
