// The stand-in's city: figures of cities, streets and buildings from the tables, the malls'
// shelves with rivals' and the player's sales, placing CDs, the cinemas' showings and placing
// HD CDs, each refusal, and the opening day that follows the server's own clock.

#include <gtest/gtest.h>

#include "runtime/amf/Remoting.h"
#include "standin/Gateway.h"
#include "standin/Standin.h"

namespace {

using Json = nlohmann::json;
using rt::Value;

constexpr std::int64_t kNow = 2000000000;
constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kDay = 86400;
constexpr int kMall = 1014;    // 中环广场 in 中环 (people 18万, travel 0.35, cpi 3.2), level 3
constexpr int kCinema = 1011;  // 中环大戏院, the same street, level 3
// The factor for a level 3 building, used in the expected figures of both the mall and the cinema.
constexpr double kLevel3 = 1.2;

struct Reply {
  Value body;
  int errNo() const { return body.get("errno").toInt(); }
  std::string errMsg() const { return body.get("errmsg").toString(); }
  Value data() const { return body.get("data"); }
  Value cmd() const { return body.get("cmd"); }
};

// A rival's sale as the world stores it, on a machine of kMall. The film number follows from the
// sale number, so sale 1 sells film 5001. The end is an absolute time in seconds, so a value
// before now makes a sale that is already over.
Json rivalSale(std::int64_t sn, int shelf, std::int64_t end) {
  return {{"sell_sn", sn},
          {"player_id", 900001},
          {"film_sn", 5000 + sn},
          {"street_building_id", kMall},
          {"shelf_id", shelf},
          {"sell_quantity", 300},
          {"sell_speed", 2880},
          {"event_time", end},
          {"company_name", "金星影业"},
          {"film", {{"film_name", "武侠传奇"}, {"film_type", 3}, {"film_theme", 2}, {"film_score", 900}}}};
}

// The same for a rival's showing at kCinema. Its film numbers start from 6000, which keeps them
// apart from those of rivalSale for the small numbers used here.
Json rivalShowing(std::int64_t sn, std::int64_t end) {
  return {{"broadcast_sn", sn},
          {"player_id", 900002},
          {"film_sn", 6000 + sn},
          {"street_building_id", kCinema},
          {"gain", 30000},
          {"event_time", end},
          {"company_name", "新艺电影"},
          {"film", {{"film_name", "都市奇缘"}, {"film_type", 1}, {"film_theme", 1}, {"film_score", 700}}}};
}

// Unlike SignedIn, this fixture names no state file and has no restart. gtest builds a new fixture
// object for each test, so each one starts with a new server, clock and session.
class StandinCity : public testing::Test {
 protected:
  void SetUp() override {
    // Set before the sign-in, so that the login already runs on the test's time. Assigning now
    // moves the server's clock from then on.
    server->setClockSource([this] { return static_cast<double>(now); });
    server->world().accounts.create("player", "secret1");
    const standin::Account* a = server->world().accounts.signIn("player", "secret1");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(call("Vr_platform.kx_login", {a->id, a->session, "1"}).errNo(), 0);
    // The expected figures below rest on this one film: score 500 gives the speed and the gain, 50
    // ordinary CDs and 2 HD CDs give the stock limits.
    server->seedPlayer("player", {{"player", {{"company_name", "东方影业"}}},
                                  {"film_list",
                                   {{{"film_sn", 7},
                                     {"film_name", "警察故事"},
                                     {"status", 3},
                                     {"film_type", 3},
                                     {"film_theme", 2},
                                     {"film_score", 500},
                                     {"screenplay_score", 120},
                                     {"ordinary_quantity", 50},
                                     {"paramount_quantity", 2}}}}});
  }

  // Encodes the call, runs the game gateway and keeps the session it returns. A reply that cannot
  // be decoded is recorded as a failure and comes back empty, so the caller's own checks still
  // run.
  Reply call(const std::string& method, const std::vector<Value>& args = {}) {
    static const standin::HandlerTable game = standin::gameHandlers();
    standin::GatewayAnswer a =
        standin::runGateway(server->world(), game, standin::Envelope::Game, rt::encodeCall(method, args), session);
    if (!a.newSession.empty()) session = a.newSession;
    auto reply = rt::decodeReply(a.body);
    EXPECT_TRUE(reply) << method;
    return reply ? Reply{reply->body} : Reply{};
  }
  Json film() { return server->playerState("player")["film_list"][0]; }
  // Gives the mall a single machine, shelf 1 with popularity 1.5, which holds the given sales.
  void seedShelf(Json sales) {
    server->seedWorld(
        {{"malls", {{std::to_string(kMall), {{"machines", {{{"shelf_id", 1}, {"ct", 1.5}, {"sales", sales}}}}}}}}});
  }

  std::int64_t now = kNow;
  std::unique_ptr<standin::Standin> server = std::make_unique<standin::Standin>();
  std::string session;
};

TEST_F(StandinCity, CityStreetAndBuildingFiguresComeFromTheTables) {
  // 香港仔's four streets hold 18 + 10 + 4 + 6 万 people; its index weighs each street by them.
  Value city = call("Vr_city.get_city_info", {1}).data();
  EXPECT_EQ(city.get("population").toInt(), 380000);
  // The weighted sum is 57.6 + 28 + 8.4 + 21 = 115, and 115 / 38 is about 3.026. The tolerance
  // also lets a figure rounded to two places, 3.03, pass.
  EXPECT_NEAR(city.get("cpi").toNumber(), (18 * 3.2 + 10 * 2.8 + 4 * 2.1 + 6 * 3.5) / 38, 0.005);

  Value street = call("Vr_city.get_street_info", {101}).data();
  EXPECT_EQ(street.get("population").toInt(), 180000);
  EXPECT_DOUBLE_EQ(street.get("cpi").toNumber(), 3.2);

  Value mall = call("Vr_city.get_building_info", {kMall}).data();
  EXPECT_EQ(mall.get("street_building_level").toInt(), 3);
  // 180000 people x 0.35 travel x 1.2 for the level, over 100, is 756.
  EXPECT_EQ(mall.get("cp").toInt(), std::lround(180000 * 0.35 * kLevel3 / 100));

  // A level the world holds for the building overrides the table's.
  server->seedWorld(
      {{"cinemas", {{std::to_string(kCinema), {{"street_building_level", 5}, {"showings", Json::array()}}}}}});
  EXPECT_EQ(call("Vr_city.get_building_info", {kCinema}).data().get("street_building_level").toInt(), 5);

  // An id that is in no table has to come back as a normal refusal with a message, for each of the
  // three calls.
  const std::pair<const char*, int> unknown[] = {
      {"Vr_city.get_city_info", 99}, {"Vr_city.get_street_info", 999}, {"Vr_city.get_building_info", 9999}};
  for (auto [method, id] : unknown) {
    Reply r = call(method, {id});
    EXPECT_EQ(r.errNo(), 1) << method;
    EXPECT_FALSE(r.errMsg().empty()) << method;
  }
}

TEST_F(StandinCity, AShelfListsLiveSalesOfRivalsAndThePlayerAndDropsEndedOnes) {
  // The first sale has ten minutes left and the second ended a second ago, so only the first may
  // be listed or counted.
  seedShelf({rivalSale(1, 1, kNow + 600), rivalSale(2, 1, kNow - 1)});

  Value machines = call("Vr_film.get_building_sell_list", {kMall}).data();
  ASSERT_EQ(machines.size(), 1u);
  EXPECT_EQ(machines.at(0).get("shelf_id").toInt(), 1);
  EXPECT_DOUBLE_EQ(machines.at(0).get("ct").toNumber(), 1.5);
  EXPECT_EQ(machines.at(0).get("list_count").toInt(), 1);

  // 1.5 popularity x 3.2 index x 500 score = 2400 a day: one CD a minute, so 20 take 20 minutes.
  Reply placed = call("Vr_film.sell_film", {kMall, 1, 7, 20});
  ASSERT_EQ(placed.errNo(), 0) << placed.errMsg();
  Value sale = placed.data();
  EXPECT_EQ(sale.get("sell_speed").toInt(), 2400);
  EXPECT_EQ(sale.get("sell_quantity").toInt(), 20);
  // At 2400 a day a CD would take 0.6 minutes, but the end is reckoned at a whole minute for each
  // CD, so 20 CDs take 1200 seconds.
  EXPECT_EQ(sale.get("event_time").toInt64(), kNow + 20 * kMinute);
  EXPECT_EQ(sale.get("company_name").toString(), "东方影业");
  // 50 in stock less 20 placed leaves 30. The update sent to the client and the stored film must
  // agree on it.
  EXPECT_EQ(placed.cmd().get("update_film").at(0).get("ordinary_quantity").toInt(), 30);
  EXPECT_EQ(film()["ordinary_quantity"], 30);

  Value slots = call("Vr_film.get_shelf_sell_list", {kMall, 1}).data();
  // The rival's live sale comes first and the player's after it. The ended sale would make a third
  // slot.
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots.at(0).get("company_name").toString(), "金星影业");
  EXPECT_EQ(slots.at(0).get("film").get("film_score").toInt(), 900);
  EXPECT_EQ(slots.at(1).get("company_name").toString(), "东方影业");
  EXPECT_EQ(slots.at(1).get("film").get("film_name").toString(), "警察故事");
  EXPECT_EQ(slots.at(1).get("player_id").toInt(), sale.get("player_id").toInt());

  // At its end the sale leaves the shelf (not a moment later), and stays with the player for its gain.
  now = kNow + 20 * kMinute;
  // The player's sale ends exactly now, and an end equal to the clock already counts as over. The
  // rival's ended at 600 seconds, so nothing is left.
  EXPECT_EQ(call("Vr_film.get_shelf_sell_list", {kMall, 1}).data().size(), 0u);
  EXPECT_EQ(call("Vr_film.get_building_sell_list", {kMall}).data().at(0).get("list_count").toInt(), 0);
  EXPECT_EQ(server->playerState("player")["film_sell"].size(), 1u);
  // Ended sales are removed from the stored world too, not just left out of the answer. The
  // player's film_sell keeps its own entry.
  EXPECT_TRUE(server->world().common["malls"][std::to_string(kMall)]["machines"][0]["sales"].empty());
}

TEST_F(StandinCity, AMallOutsideTheWorldHasTheShelfTablesMachinesEmpty) {
  server->seedWorld({{"malls", Json::object()}});
  Value machines = call("Vr_film.get_building_sell_list", {kMall}).data();
  // With no mall in the world, the four machines come from the shelf table. Popularity is the base
  // over 100, so 130 reads as 1.3.
  ASSERT_EQ(machines.size(), 4u);
  EXPECT_EQ(machines.at(0).get("shelf_id").toInt(), 1);
  EXPECT_DOUBLE_EQ(machines.at(0).get("ct").toNumber(), 1.3);  // the shelf's base 130
  EXPECT_EQ(machines.at(0).get("list_count").toInt(), 0);
}

TEST_F(StandinCity, PlacingCdsIsRefusedWithAReasonAndTakesNothing) {
  Json full = Json::array();
  // Ten live sales fill machine 1. Machine 2 is left empty, so the cases that use it are refused
  // for their own reason and not for a full shelf.
  for (int i = 1; i <= 10; ++i) full.push_back(rivalSale(i, 1, kNow + 600));
  server->seedWorld({{"malls",
                      {{std::to_string(kMall),
                        {{"machines",
                          {{{"shelf_id", 1}, {"ct", 1.5}, {"sales", full}},
                           {{"shelf_id", 2}, {"ct", 1.5}, {"sales", Json::array()}}}}}}}}});
  struct Case {
    const char* what;
    std::vector<Value> args;
  };
  // The values sit just past what is allowed where there is a limit: 51 is one more than the 50 in
  // stock, and 0 is one less than the smallest sale.
  const Case cases[] = {
      {"ten live sales", {kMall, 1, 7, 5}},   {"none", {kMall, 2, 7, 0}},
      {"negative", {kMall, 2, 7, -3}},        {"beyond the stock", {kMall, 2, 7, 51}},
      {"not the player's", {kMall, 2, 8, 5}}, {"no such machine", {kMall, 9, 7, 5}},
      {"a cinema", {kCinema, 1, 7, 5}},       {"no such building", {4242, 1, 7, 5}},
  };
  for (const Case& c : cases) {
    Reply r = call("Vr_film.sell_film", c.args);
    EXPECT_EQ(r.errNo(), 1) << c.what;
    EXPECT_FALSE(r.errMsg().empty()) << c.what;
  }
  // Checked once after all the refusals, so a change left behind by one of them still shows here.
  EXPECT_EQ(film()["ordinary_quantity"], 50);
  EXPECT_TRUE(server->playerState("player")["film_sell"].empty());
  // The whole stock may go, and a sale too slow to end is sped up to one CD a minute.
  server->seedPlayer("player", {{"film_list", {{{"film_sn", 7}, {"film_score", 1}, {"ordinary_quantity", 50}}}}});
  Value sale = call("Vr_film.sell_film", {kMall, 2, 7, 50}).data();
  // Score 1 gives 1.5 x 3.2 x 1 = 4.8 a day. That is raised to 1440, the minutes in a day, so the
  // 50 CDs are gone after 50 minutes.
  EXPECT_EQ(sale.get("sell_speed").toInt(), 1440);
  EXPECT_EQ(sale.get("event_time").toInt64(), kNow + 50 * kMinute);
}

TEST_F(StandinCity, AShowingTakesOneHdCdOneMonthlyPlacementAndPaysByTheTables) {
  server->seedWorld(
      {{"cinemas",
        {{std::to_string(kCinema), {{"showings", {rivalShowing(1, kNow + 1800), rivalShowing(2, kNow - 5)}}}}}}});
  // The second showing ended five seconds ago, so just one of the two is listed.
  EXPECT_EQ(call("Vr_film.get_building_broadcast_list", {kCinema}).data().size(), 1u);

  Reply placed = call("Vr_film.broadcast_film", {kCinema, 7});
  ASSERT_EQ(placed.errNo(), 0) << placed.errMsg();
  Value showing = placed.data();
  // With one live showing a screen is free, so this one starts at once and runs for an hour.
  EXPECT_EQ(showing.get("event_time").toInt64(), kNow + 3600);
  // 500 score x 3.2 index x 1.2 for the level x 10 is 19200.
  EXPECT_EQ(showing.get("gain").toInt(), std::lround(500 * 3.2 * kLevel3 * 10));
  EXPECT_EQ(showing.get("company_name").toString(), "东方影业");
  EXPECT_EQ(showing.get("film").get("screenplay_score").toInt(), 120);
  EXPECT_EQ(placed.cmd().get("update_film").at(0).get("paramount_quantity").toInt(), 1);
  // Entry "6" counts the placements of the month. The first makes it 1, both in the reply and in
  // the stored state.
  EXPECT_EQ(placed.cmd().get("update_op").get("6").toInt(), 1);
  Json st = server->playerState("player");
  EXPECT_EQ(st["film_broadcast"].size(), 1u);
  EXPECT_EQ(st["player_op"]["update_op"]["6"], 1);

  Value list = call("Vr_film.get_building_broadcast_list", {kCinema}).data();
  // The rival's live showing and the player's new one, in that order.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.at(1).get("company_name").toString(), "东方影业");
  EXPECT_EQ(list.at(1).get("film").get("film_name").toString(), "警察故事");
}

TEST_F(StandinCity, ShowingsWaitForAFreeScreenAndThePlacementsOfTheMonthRunOut) {
  Json running = Json::array();
  // The showings end 600, 1200 and so on up to 3600 seconds from now, so the end time of a booking
  // tells which screen it waited for.
  for (int i = 1; i <= 6; ++i) running.push_back(rivalShowing(i, kNow + 10 * kMinute * i));
  server->seedWorld({{"cinemas", {{std::to_string(kCinema), {{"showings", running}}}}}});
  // Six screens are busy: the showing is booked from the first that frees.
  EXPECT_EQ(call("Vr_film.broadcast_film", {kCinema, 7}).data().get("event_time").toInt64(), kNow + 600 + 3600);
  // The next waits for the screen after; a third is beyond level 1's two a month.
  EXPECT_EQ(call("Vr_film.broadcast_film", {kCinema, 7}).data().get("event_time").toInt64(), kNow + 1200 + 3600);
  // The two placements used up both HD CDs. New stock makes sure that the next refusal comes from
  // the monthly limit.
  server->seedPlayer("player", {{"film_list", {{{"film_sn", 7}, {"paramount_quantity", 5}}}}});
  Reply over = call("Vr_film.broadcast_film", {kCinema, 7});
  EXPECT_EQ(over.errNo(), 1);
  EXPECT_EQ(over.errMsg(), "PHP:已超过今日最大投放高清CD数量");
  // A bought placement makes room for one more.
  server->seedPlayer("player", {{"player_op", {{"update_op", {{"6", 2}, {"7", 1}}}}}});
  // Two used and one bought make a limit of 2 + 1 = 3. This call is the third placement, and the
  // one after it is refused.
  EXPECT_EQ(call("Vr_film.broadcast_film", {kCinema, 7}).errNo(), 0);
  EXPECT_EQ(call("Vr_film.broadcast_film", {kCinema, 7}).errNo(), 1);

  // The used count goes back to 0, so the monthly limit cannot be what refuses the cases below.
  server->seedPlayer("player", {{"player_op", {{"update_op", {{"6", 0}}}}},
                                {"film_list", {{{"film_sn", 7}, {"paramount_quantity", 0}}}}});
  struct Case {
    const char* what;
    std::vector<Value> args;
  };
  const Case cases[] = {{"no HD stock", {kCinema, 7}}, {"not the player's", {kCinema, 8}}, {"a mall", {kMall, 7}}};
  for (const Case& c : cases) {
    Reply r = call("Vr_film.broadcast_film", c.args);
    EXPECT_EQ(r.errNo(), 1) << c.what;
    EXPECT_FALSE(r.errMsg().empty()) << c.what;
  }
  // Still 0: a refused placement must not use up one of the month's.
  EXPECT_EQ(server->playerState("player")["player_op"]["update_op"]["6"], 0);
}

TEST(StandinOpening, TheServerOpenedAFewGameMonthsBeforeItsOwnClockUnlessSeeded) {
  standin::World world;
  world.setClockSource([] { return static_cast<double>(kNow); });
  // The first question fixes the opening at 3 x 86400 = 259200 seconds before the clock. Moving
  // the clock a day on must not move it.
  EXPECT_EQ(world.serverStart(), kNow - 3 * kDay);
  world.setClockSource([] { return static_cast<double>(kNow + 86400); });
  EXPECT_EQ(world.serverStart(), kNow - 3 * kDay);  // fixed once asked

  standin::World seeded;
  // A start that was set beforehand wins over the one worked out from the clock.
  seeded.setServerStart(1234567890);
  seeded.setClockSource([] { return static_cast<double>(kNow); });
  EXPECT_EQ(seeded.serverStart(), 1234567890);
}

}  // namespace
