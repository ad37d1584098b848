// The stand-in's product department and gains: the two burns within the department's limits,
// money and writers, a burn's end into the stock, and the two gain calls, called through the
// gateway as the client calls them.

#include <gtest/gtest.h>

#include "standin/Gateway.h"
#include "standin/Standin.h"
#include "unit/tools/standin/SignedIn.h"

namespace {

using Json = nlohmann::json;
using rt::Value;

using standintest::kStart;
using standintest::Reply;

// Each test seeds one player, calls through the gateway and then compares two views: the reply's
// data and cmd, and the stored state() behind them. Time moves when a test sets `now`.
class StandinGoods : public standintest::SignedIn {
 protected:
  // A company at product level `level` with `money`, one released film (serial 7) and no
  // process, unless `more` says otherwise.
  void seed(int level, int money, const Json& more = Json::object()) {
    // The film carries neither ordinary_quantity nor paramount_quantity, so a burn's stock counts
    // up from nothing. The two empty lists clear whatever runs and jobs an earlier seed in the
    // same test left.
    Json data = {{"player", {{"money", money}, {"department2", level}}},
                 {"film_list", {{{"film_sn", 7}, {"status", 3}, {"film_score", 500}}}},
                 {"film_produce", Json::array()},
                 {"work_list", Json::array()}};
    // update() replaces whole top-level keys: a `film_list` in `more` takes the place of film 7
    // above rather than joining it. The check is needed because a `{}` in a Case table makes a
    // null Json, and update() throws on anything but an object.
    if (more.is_object()) data.update(more);
    server->seedPlayer("player", data);
  }
};

TEST_F(StandinGoods, ABurnChargesStartsARunAndNeverCarriesTheStock) {
  seed(1, 10000);
  // An ordinary CD costs 1, so 800 of them leave 9200. 800 is also the largest burn level 1 takes,
  // as the next test refuses 801.
  Reply r = call("Vr_film.produce_ordinary_cd", {7, 800});
  ASSERT_EQ(r.errNo(), 0) << r.errMsg();
  EXPECT_EQ(r.data().get("film_sn").toInt(), 7);
  EXPECT_EQ(r.data().get("produce_type").toInt(), 1);
  EXPECT_EQ(r.data().get("produce_quantity").toInt(), 800);
  EXPECT_EQ(r.data().get("event_time").toNumber(), kStart + 1800);
  EXPECT_GT(r.data().get("produce_sn").toInt(), 0);
  EXPECT_EQ(r.cmd().get("update_player").get("money").toInt(), 10000 - 800);
  EXPECT_FALSE(r.cmd().has("update_film"));

  Reply hd = call("Vr_film.produce_paramount_cd", {7, 6});
  // The ordinary run of film 7 is still going, and it blocks an HD run of the same film too.
  ASSERT_NE(hd.errNo(), 0) << "one run per film";

  // Only film_list is replaced. The charged money and the run of film 7 stay, which the sum after
  // the second burn relies on.
  server->seedPlayer(
      "player",
      {{"film_list",
        {{{"film_sn", 7}, {"status", 3}, {"film_score", 500}}, {{"film_sn", 8}, {"status", 3}, {"film_score", 500}}}}});
  // HD costs 100 a disc: 6 x 100 = 600 on top of the 800 already spent.
  hd = call("Vr_film.produce_paramount_cd", {8, 6});
  ASSERT_EQ(hd.errNo(), 0) << hd.errMsg();
  EXPECT_EQ(hd.data().get("produce_type").toInt(), 2);
  EXPECT_EQ(hd.data().get("event_time").toNumber(), kStart + 3600);
  EXPECT_EQ(hd.cmd().get("update_player").get("money").toInt(), 10000 - 800 - 600);

  // The runs end on the clock: they leave the list, the stock grows, and no reply says so
  // (the reply carries the two runs' results only).
  now = kStart + 3600;
  // The first run ended at kStart + 1800 and the second ends exactly now, so an event_time equal
  // to the clock counts as over.
  Reply later = call("Vr_player.get_player_info");
  EXPECT_FALSE(later.cmd().has("update_film"));
  EXPECT_FALSE(later.cmd().has("update_film_produce"));
  EXPECT_TRUE(later.cmd().has("update_result"));
  Json s = state();
  EXPECT_TRUE(s["film_produce"].empty());
  EXPECT_EQ(s["film_list"][0]["ordinary_quantity"], 800);
  EXPECT_EQ(s["film_list"][1]["paramount_quantity"], 6);
}

// Each row breaks one rule and leaves the others satisfied, so the exact message shows which check
// refused it.
TEST_F(StandinGoods, RefusedBurnsSayWhyAndChangeNothing) {
  struct Case {
    const char* what;
    int level, money;
    Json more;
    const char* method;
    std::vector<Value> args;
    const char* errmsg;
  };
  // 1200 in stock plus 51 makes 1251, over the room at level 1, while 51 alone is well within one
  // burn.
  const Json stocked = {{"film_list", {{{"film_sn", 7}, {"status", 3}, {"ordinary_quantity", 1200}}}}};
  const Json script = {{"film_list", {{{"film_sn", 7}, {"status", 1}}}}};
  // The runs belong to films 91 and 92, so film 7 is refused for want of a writer and not for a
  // run of its own. Their end lies ahead of the clock, or settling would free the writers.
  const Json twoRuns = {
      {"film_produce",
       {{{"film_sn", 91}, {"event_time", kStart + 60}}, {{"film_sn", 92}, {"event_time", kStart + 60}}}}};
  const Json fiveWorks = {{"work_list",
                           {{{"end_time", kStart + 60}},
                            {{"end_time", kStart + 60}},
                            {{"end_time", kStart + 60}},
                            {{"end_time", kStart + 60}},
                            {{"end_time", kStart + 60}}}}};
  // The money row has 599, one short of the 600 that 6 HD discs cost.
  const Case cases[] = {
      {"no such film", 1, 10000, {}, "Vr_film.produce_ordinary_cd", {99, 10}, "PHP:作品不存在或尚未发行"},
      {"not released", 1, 10000, script, "Vr_film.produce_ordinary_cd", {7, 10}, "PHP:作品不存在或尚未发行"},
      {"nothing to burn", 1, 10000, {}, "Vr_film.produce_ordinary_cd", {7, 0}, "PHP:刻录数量无效"},
      {"writers busy", 1, 10000, twoRuns, "Vr_film.produce_ordinary_cd", {7, 10}, "PHP:刻录机已全部占用"},
      {"five processes", 1, 10000, fiveWorks, "Vr_film.produce_ordinary_cd", {7, 10}, "PHP:当前进程已满"},
      {"above one burn", 1, 10000, {}, "Vr_film.produce_ordinary_cd", {7, 801}, "PHP:超过一次可刻录的最大数量"},
      {"ordinary room", 1, 10000, stocked, "Vr_film.produce_ordinary_cd", {7, 51}, "PHP:超过普通CD容量上限"},
      {"HD above one burn", 1, 10000, {}, "Vr_film.produce_paramount_cd", {7, 7}, "PHP:超过一次可刻录的最大数量"},
      {"money", 1, 599, {}, "Vr_film.produce_paramount_cd", {7, 6}, "PHP:星币不足"},
  };
  for (const Case& c : cases) {
    // Seeding anew for each row empties film_produce and work_list, so the busy writers of one row
    // don't refuse the next.
    seed(c.level, c.money, c.more);
    Json before = state();
    Reply r = call(c.method, c.args);
    EXPECT_NE(r.errNo(), 0) << c.what;
    EXPECT_EQ(r.errMsg(), c.errmsg) << c.what;
    EXPECT_EQ(state(), before) << c.what;
  }
  // The limits follow the level: at level 3 the ordinary room is 1750 and HD 8.
  seed(3, 100000, stocked);
  // 1200 + 550 = 1750 fills the room exactly, so the limit itself is allowed.
  EXPECT_EQ(call("Vr_film.produce_ordinary_cd", {7, 550}).errNo(), 0);
  // The second seed also removes the run just started, which would otherwise refuse another burn
  // of film 7.
  seed(3, 100000);
  EXPECT_EQ(call("Vr_film.produce_paramount_cd", {7, 8}).errNo(), 0);
}

TEST_F(StandinGoods, GainsPayTheEndedRecordsOfTheirKindAndDropThem) {
  // Each kind gets one record that ended 5 seconds ago and one that ends in 600, so a call that
  // ignored event_time would pay too much.
  seed(1, 1000,
       {{"film_sell",
         {{{"sell_sn", 31}, {"film_sn", 7}, {"sell_quantity", 10}, {"event_time", kStart - 5}},
          {{"sell_sn", 32}, {"film_sn", 7}, {"sell_quantity", 10}, {"event_time", kStart + 600}}}},
        {"film_broadcast",
         {{{"broadcast_sn", 41}, {"film_sn", 7}, {"gain", 2500}, {"event_time", kStart - 5}},
          {{"broadcast_sn", 42}, {"film_sn", 7}, {"gain", 9999}, {"event_time", kStart + 600}}}}});

  Reply shows = call("Vr_film.receive_broadcast_gain");
  ASSERT_EQ(shows.errNo(), 0);
  EXPECT_EQ(shows.cmd().get("update_player").get("money").toInt(), 1000 + 2500);
  Json s = state();
  ASSERT_EQ(s["film_broadcast"].size(), 1u);
  EXPECT_EQ(s["film_broadcast"][0]["broadcast_sn"], 42);
  // Sale 31 has ended as well, but the broadcast call leaves it for its own gain call.
  EXPECT_EQ(s["film_sell"].size(), 2u);

  // A film of score 500 has 5 stars: int(2.5 x 5 + 60) = 72 a CD.
  Reply sales = call("Vr_film.receive_sell_gain");
  ASSERT_EQ(sales.errNo(), 0);
  // The price is cut to a whole number before it is multiplied: 10 x 72 = 720, where 10 x 72.5
  // would give 725.
  EXPECT_EQ(sales.cmd().get("update_player").get("money").toInt(), 3500 + 720);
  s = state();
  ASSERT_EQ(s["film_sell"].size(), 1u);
  EXPECT_EQ(s["film_sell"][0]["sell_sn"], 32);

  // Nothing more is due: the calls pay nothing.
  EXPECT_EQ(call("Vr_film.receive_sell_gain").cmd().get("update_player").get("money").toInt(), 4220);
  // The reply carries the money even when nothing was paid, so the unchanged 3500 + 720 = 4220 can
  // be read from it.
  EXPECT_EQ(call("Vr_film.receive_broadcast_gain").cmd().get("update_player").get("money").toInt(), 4220);
}

}  // namespace
