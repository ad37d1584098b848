// The stand-in's VIP calls: the level and daily awards taken once, and the three quota purchases
// priced by their place among the month's purchases, within the VIP allowance and the diamonds.

#include <gtest/gtest.h>

#include <string>

#include "standin/Gateway.h"
#include "standin/Standin.h"
#include "standin/VipCalls.h"
#include "unit/tools/standin/SignedIn.h"

namespace {

using Json = nlohmann::json;
using rt::Value;
using standin::Quota;
using standintest::Reply;

class StandinVip : public standintest::SignedIn {
 protected:
  // The counters go in flat, keyed by a number written as text, although op() reads them back from
  // under update_op. Each seed names the level and the diamonds its case depends on, so a case
  // doesn't inherit what the one before it spent.
  void seed(int vip, int gold, const Json& op = Json::object()) {
    server->seedPlayer("player", {{"player", {{"vip", vip}, {"gold", gold}}}, {"player_op", op}});
  }
  // Both this and gold() read the server's stored state, not the reply, so a test can tell a
  // change that was kept from one that was only reported.
  std::int64_t op(const char* key) { return state()["player_op"]["update_op"][key].get<std::int64_t>(); }
  std::int64_t gold() { return state()["player"]["gold"].get<std::int64_t>(); }
};

// bought is the counter's value before the call and count is how many more are asked for; price is
// the total for the whole call, not for one unit.
struct Purchase {
  const char* method;
  const char* counter;
  int bought;
  int count;
  int price;
};

TEST_F(StandinVip, APurchaseCostsEachPlaceItsPriceAndCountsTheQuotas) {
  // The two film rows show that a price depends on where the purchase starts: three from zero cost
  // 250, while two after six already cost 1200.
  const Purchase cases[] = {
      {"Vr_film.buy_make_film_quantity", "3", 0, 3, 250},
      {"Vr_film.buy_make_film_quantity", "3", 6, 2, 1200},
      {"Vr_work.buy_work_quantity", "5", 8, 3, 32},
      {"Vr_film.buy_broadcast_quantity", "7", 4, 2, 42},
  };
  for (const Purchase& p : cases) {
    SCOPED_TRACE(std::string(p.method) + " after " + std::to_string(p.bought));
    seed(8, 5000, {{p.counter, p.bought}});
    Reply r = call(p.method, {p.count});
    ASSERT_EQ(r.errNo(), 0) << r.errMsg();
    EXPECT_EQ(gold(), 5000 - p.price);
    EXPECT_EQ(op(p.counter), p.bought + p.count);
    EXPECT_EQ(r.cmd().get("update_op").get(p.counter).toInt(), p.bought + p.count);
    EXPECT_EQ(r.cmd().get("update_player").get("gold").toInt(), 5000 - p.price);
  }
}

// Asks the price function directly, without the server, the allowance or the diamonds. Set against
// the table above, films seven to nine cost 2000 where seven and eight cost 1200, so the ninth
// alone is 800.
TEST(StandinVipPrice, EachPurchaseIsPricedByItsPlace) {
  EXPECT_EQ(standin::quotaPrice(Quota::Films, 0, 3), 250);
  EXPECT_EQ(standin::quotaPrice(Quota::Films, 6, 3), 2000);
  EXPECT_EQ(standin::quotaPrice(Quota::Jobs, 8, 3), 32);
  EXPECT_EQ(standin::quotaPrice(Quota::Placements, 4, 3), 64);
}

TEST_F(StandinVip, APurchaseBeyondTheAllowanceTheDiamondsOrAWholeCountIsRefusedAndChangesNothing) {
  struct Refusal {
    int vip;
    int gold;
    int bought;
    Value count;
    const char* message;
  };
  // Each row breaks one rule while the others hold: 249 diamonds is one short of the 250 that
  // three films cost, and the last three rows have level and diamonds enough, so only the count
  // can be refused.
  const Refusal cases[] = {
      {0, 5000, 0, Value(1), "超出VIP等级可购买的次数"},
      {1, 5000, 1, Value(1), "超出VIP等级可购买的次数"},  // VIP 1 buys one film quota a month
      {8, 249, 0, Value(3), "钻石不足"},
      {8, 5000, 0, Value(0), "购买次数不正确"},
      {8, 5000, 0, Value(1.5), "购买次数不正确"},
      {8, 5000, 0, Value("2"), "购买次数不正确"},
  };
  for (const Refusal& f : cases) {
    SCOPED_TRACE(f.message);
    seed(f.vip, f.gold, {{"3", f.bought}});
    Reply r = call("Vr_film.buy_make_film_quantity", {f.count});
    EXPECT_NE(r.errNo(), 0);
    EXPECT_NE(r.errMsg().find(f.message), std::string::npos) << r.errMsg();
    EXPECT_EQ(gold(), f.gold);
    EXPECT_EQ(op("3"), f.bought);
  }
}

TEST_F(StandinVip, TheLevelAwardIsTakenOnceForTheCurrentLevel) {
  seed(3, 100);
  // Asking for another level's award must not use up the player's own: the call for level 3 still
  // succeeds afterwards and adds 300 diamonds to the 100.
  Reply wrong = call("Vr_vip.receive_level_award", {2});
  EXPECT_NE(wrong.errMsg().find("当前VIP等级"), std::string::npos) << wrong.errMsg();
  Reply first = call("Vr_vip.receive_level_award", {3});
  ASSERT_EQ(first.errNo(), 0) << first.errMsg();
  EXPECT_EQ(first.cmd().get("update_op").get("12").toInt(), 1);
  EXPECT_EQ(gold(), 400);
  Reply again = call("Vr_vip.receive_level_award", {3});
  EXPECT_NE(again.errMsg().find("已经领取"), std::string::npos) << again.errMsg();
  EXPECT_EQ(gold(), 400);
}

TEST_F(StandinVip, TheDailyAwardIsTakenOnceAndNeedsAVipLevel) {
  seed(0, 100);
  EXPECT_NE(call("Vr_vip.receive_everyday").errMsg().find("不是VIP"), std::string::npos);
  EXPECT_NE(call("Vr_vip.receive_level_award", {0}).errMsg().find("不是VIP"), std::string::npos);
  seed(2, 100);
  // seed() sets no money, so the starting amount is read here and the award is checked as a
  // difference of 20000. The second call must leave that sum as it is.
  const double money = state()["player"]["money"].get<double>();
  Reply first = call("Vr_vip.receive_everyday");
  ASSERT_EQ(first.errNo(), 0) << first.errMsg();
  EXPECT_EQ(op("9"), 1);
  EXPECT_EQ(state()["player"]["money"].get<double>(), money + 20000);
  EXPECT_NE(call("Vr_vip.receive_everyday").errMsg().find("已经领取"), std::string::npos);
  EXPECT_EQ(state()["player"]["money"].get<double>(), money + 20000);
}

}  // namespace
