/*
 * Checks the player model: how it is built from the login record, how server updates set its
 * monthly counters, and how limits follow from department levels, VIP level and bought extras.
 * Most tests share a fixture whose proxy reads a hand-driven clock, so an upgrade finishes when
 * the test advances that clock. The limit tests write fields of playerVO and the bought counters
 * directly, then call the method, which works from the current values. Expected results are
 * literal tables, so a change to a limit rule has to be made here too.
 */
#include <gtest/gtest.h>

#include "kx/proxy/UserProxy.h"
#include "runtime/mvc/Facade.h"
#include "support/NotificationRecorder.h"
#include "support/Values.h"

using kxtest::make;
using kxtest::obj;

namespace {

constexpr std::int64_t kNowMs = 1'700'000'000'000;

struct UserProxyTest : ::testing::Test {
  // Must stay declared before proxy: members are built in declaration order, and the proxy is
  // handed this clock and goes on reading it after construction.
  rt::ManualClock device{kNowMs};
  UserProxy proxy{obj({{"player_id", 42}, {"login_session", "s1"}, {"company_name", "嘉禾"}, {"vip", 1}}), device};
};

}  // namespace

TEST_F(UserProxyTest, BothRecordsComeFromThePlayerInfo) {
  EXPECT_EQ(proxy.userVO().player_id, 42);
  EXPECT_EQ(proxy.userVO().login_session, "s1");
  EXPECT_EQ(proxy.playerVO.player_id, 42);
  EXPECT_EQ(proxy.playerVO.company_name, "嘉禾");
  EXPECT_EQ(proxy.filmCon, 0);
  EXPECT_TRUE(proxy.actorList.empty());
}

// Key 2 sets filmCon, 17 sets vip8Con and 8 sets gambleCon, where the text "2" is read as a
// number. Key 1 belongs to no counter and is passed over. Counters that are not named keep their
// value, so workCon stays 5.
TEST_F(UserProxyTest, OpSetsOnlyTheCountersItNames) {
  proxy.workCon = 5;
  proxy.op(obj({{"update_op", obj({{"2", 3}, {"1", 9}, {"17", 1}, {"8", "2"}})}}));
  EXPECT_EQ(proxy.filmCon, 3);
  EXPECT_EQ(proxy.vip8Con, 1);
  EXPECT_EQ(proxy.gambleCon, 2);
  EXPECT_EQ(proxy.workCon, 5);
  EXPECT_EQ(proxy.buyFilmCon, 0);

  // Neither an update without update_op nor a null value may clear the counters.
  proxy.op(obj({{"update_player", obj({})}}));
  proxy.op(rt::Value());
  EXPECT_EQ(proxy.filmCon, 3);
}

// The count is cumulative: one after the first call, then three after an empty object and a null
// value. The notification therefore goes out even when nothing changed. Proxy and listener are
// registered before op, since the notification travels through the facade.
TEST(UserProxyNotes, OpAlwaysAsksTheTopBarToRefreshOnce) {
  rt::ManualClock device;
  rt::Facade facade;
  auto proxy = std::make_shared<UserProxy>(obj({{"player_id", 7}}), device);
  auto listener = std::make_shared<kxtest::NotificationRecorder>(std::vector<std::string>{UserProxy::LEFT_SHOW_INFO});
  facade.registerProxy(proxy);
  facade.registerMediator(listener);
  ASSERT_EQ(facade.retrieveProxyAs<UserProxy>("UserProxy"), proxy);
  EXPECT_EQ(proxy->getData().get<UserVO>()->player_id, 7);

  proxy->op(obj({{"update_op", obj({{"2", 3}, {"1", 9}, {"17", 1}})}}));
  EXPECT_EQ(listener->count(UserProxy::LEFT_SHOW_INFO), 1);
  proxy->op(obj({}));
  proxy->op(rt::Value());
  EXPECT_EQ(listener->count(UserProxy::LEFT_SHOW_INFO), 3);
  EXPECT_EQ(proxy->filmCon, 3);
}

TEST_F(UserProxyTest, EveryCounterKeyReachesItsField) {
  rt::Value counts = rt::Value::object();
  // Each key gets its own value, ten times the key, so two swapped fields would show up. Index i
  // in the array below stands for key i + 2.
  for (int key = 2; key <= 17; ++key) counts.set(std::to_string(key), key * 10);
  proxy.op(obj({{"update_op", counts}}));
  const int fields[] = {proxy.filmCon, proxy.buyFilmCon, proxy.workCon,   proxy.buyWorkCon,
                        proxy.hdCdCon, proxy.buyHdCdCon, proxy.gambleCon, proxy.everyDayCon,
                        proxy.vip1Con, proxy.vip2Con,    proxy.vip3Con,   proxy.vip4Con,
                        proxy.vip5Con, proxy.vip6Con,    proxy.vip7Con,   proxy.vip8Con};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(fields[i], (i + 2) * 10) << "key " << i + 2;
}

TEST_F(UserProxyTest, LimitsFollowThePresidentsLevelAndBoughtQuotas) {
  struct Case {
    int stored, buyFilm, buyWork, buyHdCd;
    // In setArr's order: films, jobs, HD CDs, then the staff caps. Bought extras are added one for
    // one to the first three. At level 5 the base is 7, 54 and 10, so buying 2, 0 and 1 gives 9,
    // 54 and 11. Levels outside 1 to 10 give an empty list, which callers must check before
    // indexing.
    std::vector<int> limits;
  } cases[] = {
      {1, 0, 0, 0, {3, 14, 2, 1, 1, 2, 1}},
      {0, 1, 1, 1, {4, 15, 3, 1, 1, 2, 1}},  // a stored 0 counts as level 1
      {5, 2, 0, 1, {9, 54, 11, 3, 3, 6, 3}},
      {4, 0, 0, 0, {7, 44, 8, 3, 3, 6, 3}},
      {10, 3, 4, 5, {15, 108, 25, 6, 6, 12, 6}},
      {11, 0, 0, 0, {}},
      {-1, 0, 0, 0, {}},
  };
  for (const auto& c : cases) {
    proxy.playerVO.department1 = c.stored;
    proxy.buyFilmCon = c.buyFilm;
    proxy.buyWorkCon = c.buyWork;
    proxy.buyHdCdCon = c.buyHdCd;
    EXPECT_EQ(proxy.setArr(), c.limits) << "level " << c.stored;
  }
}

TEST_F(UserProxyTest, FinishedUpgradeRaisesTheLimitsOnTheDeviceClock) {
  proxy.playerVO.department1 = 9;
  // Upgrade times are in seconds and the clock in milliseconds. The end lies one second ahead, so
  // level 9 still gives 11 films; advancing 1000 ms reaches it exactly, which already counts as
  // level 10 and gives 12.
  proxy.playerVO.department1_uptime = static_cast<int>(kNowMs / 1000) + 1;
  EXPECT_EQ(proxy.setArr()[UserProxy::SET_FILM], 11);
  device.advance(1000);
  EXPECT_EQ(proxy.setArr()[UserProxy::SET_FILM], 12);
}

TEST_F(UserProxyTest, SetLimitGivesNothingInsteadOfReadingPastAnEmptySetArr) {
  proxy.playerVO.department1 = 10;
  proxy.playerVO.department1_uptime = static_cast<int>(kNowMs / 1000);  // level 11: no limits
  ASSERT_TRUE(proxy.setArr().empty());
  EXPECT_EQ(proxy.setLimit(UserProxy::SET_FILM), std::nullopt);
  EXPECT_EQ(proxy.setLimit(UserProxy::SET_SEARCHER), std::nullopt);

  // An upgrade time of 0 means none is running, so the stored level 10 applies again and the
  // limits return.
  proxy.playerVO.department1_uptime = 0;
  EXPECT_EQ(proxy.setLimit(UserProxy::SET_ACTOR), 12);
}

TEST_F(UserProxyTest, BuyNumberByVipLevel) {
  struct Case {
    int vip, buyWork;
    // The middle number includes the bought jobs: VIP 5 has 18 of its own, plus 1 bought makes 19.
    // Outside VIP 0 to 8 the whole result is zero, and even the 2 bought jobs are not counted.
    std::vector<int> allowance;
  } cases[] = {
      {0, 2, {0, 2, 0}},  {1, 0, {1, 4, 1}}, {5, 1, {5, 19, 3}},
      {8, 0, {8, 30, 6}}, {9, 2, {0, 0, 0}}, {-1, 2, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    proxy.playerVO.vip = c.vip;
    proxy.buyWorkCon = c.buyWork;
    EXPECT_EQ(proxy.buyNumber(), c.allowance) << "vip " << c.vip;
  }
}

TEST_F(UserProxyTest, ProductLimitsByProductLevel) {
  struct Case {
    // A stored 0 again counts as level 1. The expected values fit 10 + 4 per level for films, 1000
    // + 250 per level for goods and 5 + 1 per level for HD: level 3 gives 22, 1750 and 8. Unlike
    // setArr, level 11 still has limits here.
    int stored, filmMax, writers, goodsMax, hdMax;
  } cases[] = {
      {0, 14, 2, 1250, 6},
      {3, 22, 2, 1750, 8},
      {10, 50, 2, 3500, 15},
      {11, 54, 3, 3750, 16},
  };
  for (const auto& c : cases) {
    proxy.playerVO.department2 = c.stored;
    EXPECT_EQ(proxy.productFilmMax(), c.filmMax) << c.stored;
    EXPECT_EQ(proxy.cdWriterCount(), c.writers) << c.stored;
    EXPECT_EQ(proxy.makeGoodsMax(), c.goodsMax) << c.stored;
    EXPECT_EQ(proxy.makeHightGoodsMax(), c.hdMax) << c.stored;
  }
}

TEST_F(UserProxyTest, CdCountsAddBurnsAndStock) {
  FilmProduceVO ordinary;
  ordinary.produce_type = 1;
  ordinary.produce_quantity = 300;
  FilmProduceVO hd;
  hd.produce_type = 2;
  hd.produce_quantity = 4;
  proxy.filmProduceList = {make(ordinary), make(hd)};
  FilmVO a, b;
  a.ordinary_quantity = 100;
  a.paramount_quantity = 1;
  b.ordinary_quantity = 50;
  proxy.filmList = {make(a), make(b)};
  // Burns of type 1 add to the ordinary stock, 300 + 100 + 50, and burns of type 2 to the
  // paramount stock, 4 + 1.
  EXPECT_EQ(proxy.makingGoodsCount(), 450);
  EXPECT_EQ(proxy.makingHightGoodsCount(), 5);
}

// The reset drops the film, actor and result lists and zeroes the month's use, but running
// processes, talk lines, bought extras, VIP counters and the user record must survive it.
TEST_F(UserProxyTest, ResetEmptiesListsInPlaceAndKeepsBoughtCounters) {
  proxy.filmList.push_back(make(FilmVO{}));
  proxy.actorList.push_back(make(ActorVO{}));
  proxy.resultList.push_back(make(ResultVO{}));
  proxy.triggerList.push_back(make(DepartmentVO{}));
  proxy.talkList.push_back(rt::Value("hi"));
  proxy.filmCon = 2;
  proxy.gambleCon = 1;
  proxy.buyFilmCon = 3;
  proxy.vip2Con = 1;
  const VOList<FilmVO>& held = proxy.filmList;

  proxy.reset();

  EXPECT_TRUE(held.empty());
  EXPECT_TRUE(proxy.actorList.empty());
  EXPECT_TRUE(proxy.resultList.empty());
  EXPECT_EQ(proxy.triggerList.size(), 1u);
  EXPECT_EQ(proxy.talkList.size(), 1u);
  EXPECT_EQ(proxy.filmCon, 0);
  EXPECT_EQ(proxy.gambleCon, 0);
  EXPECT_EQ(proxy.buyFilmCon, 3);
  EXPECT_EQ(proxy.vip2Con, 1);
  EXPECT_EQ(proxy.userVO().player_id, 42);
}
