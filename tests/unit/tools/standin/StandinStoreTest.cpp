// The stand-in's store and bag: a purchase paid in diamonds at the table's price and discount,
// the stack it grows or makes, each refusal with its message and nothing changed, and the
// deletion of a stack.

#include <gtest/gtest.h>

#include "standin/Gateway.h"
#include "standin/Standin.h"
#include "unit/tools/standin/SignedIn.h"

namespace {

using Json = nlohmann::json;

using standintest::Reply;

class StandinStore : public standintest::SignedIn {
 protected:
  // 500 diamonds; stack 31 holds three roses (item 1001, 10 diamonds each).
  void SetUp() override {
    SignedIn::SetUp();
    server->seedPlayer("player", {{"player", {{"gold", 500}}},
                                  {"item_list", {{{"item_sn", 31}, {"item_id", 1001}, {"quantity", 3}}}}});
  }
  Json player() { return state()["player"]; }
  Json items() { return state()["item_list"]; }
};

TEST_F(StandinStore, APurchasePaysTheDiscountedPriceAndGrowsOrMakesTheStack) {
  // Item 1009: 60 diamonds at 80 percent, so three cost 144.
  Reply r = call("Vr_item.buy_mall_goods", {1009, "3"});
  ASSERT_EQ(r.errNo(), 0) << r.errMsg();
  EXPECT_EQ(r.cmd().get("update_player").get("gold").toInt(), 356);
  const rt::Value made = r.cmd().get("update_items").at(0);
  EXPECT_EQ(made.get("item_id").toInt(), 1009);
  EXPECT_EQ(made.get("quantity").toInt(), 3);
  EXPECT_GT(made.get("item_sn").toInt(), 0);
  EXPECT_NE(made.get("item_sn").toInt(), 31);

  // The roses' own stack grows; full price.
  r = call("Vr_item.buy_mall_goods", {1001, "12"});
  ASSERT_EQ(r.errNo(), 0) << r.errMsg();
  EXPECT_EQ(r.cmd().get("update_items").at(0).get("item_sn").toInt(), 31);
  EXPECT_EQ(r.cmd().get("update_items").at(0).get("quantity").toInt(), 15);
  EXPECT_EQ(player()["gold"], 236);
  EXPECT_EQ(items().size(), 2u);
}

TEST_F(StandinStore, RefusalsNameTheirReasonAndTakeNothing) {
  struct Case {
    rt::Value item, count;
    const char* message;
  };
  const Case cases[] = {
      {4001, "1", "商城没有出售该物品"},  // not sold in the store
      {9999, "1", "商城没有出售该物品"}, {1001, "", "购买数量"},   {1001, "0", "购买数量"}, {1001, "1000", "购买数量"},
      {1001, "2x", "购买数量"},          {1001, "-1", "购买数量"}, {5009, "2", "钻石不足"},  // 600 diamonds
  };
  for (const Case& c : cases) {
    Reply r = call("Vr_item.buy_mall_goods", {c.item, c.count});
    EXPECT_NE(r.errNo(), 0) << c.count.toString();
    EXPECT_NE(r.errMsg().find(c.message), std::string::npos) << r.errMsg();
  }
  EXPECT_EQ(player()["gold"], 500);
  EXPECT_EQ(items().size(), 1u);
  EXPECT_EQ(items()[0]["quantity"], 3);

  // The whole allowance at once: 999 pens at 12 are too dear, 41 are within it.
  EXPECT_NE(call("Vr_item.buy_mall_goods", {1011, "999"}).errNo(), 0);
  EXPECT_EQ(call("Vr_item.buy_mall_goods", {1011, "41"}).errNo(), 0);
  EXPECT_EQ(player()["gold"], 8);
}

TEST_F(StandinStore, ADeletionTakesTheWholeStackOfThePlayerOnly) {
  server->world().accounts.create("rival", "secret2");
  server->seedPlayer("rival", {{"item_list", {{{"item_sn", 77}, {"item_id", 1002}, {"quantity", 1}}}}});
  for (int sn : {99, 77}) {
    Reply r = call("Vr_item.delete_item", {sn});
    EXPECT_NE(r.errNo(), 0) << sn;
    EXPECT_NE(r.errMsg().find("背包里没有该物品"), std::string::npos) << r.errMsg();
  }
  EXPECT_EQ(items().size(), 1u);
  EXPECT_EQ(server->playerState("rival")["item_list"].size(), 1u);

  Reply r;

  r = call("Vr_item.delete_item", {31});
  ASSERT_EQ(r.errNo(), 0) << r.errMsg();
  EXPECT_TRUE(items().empty());
  EXPECT_NE(call("Vr_item.delete_item", {31}).errNo(), 0) << "only once";
}

}  // namespace
