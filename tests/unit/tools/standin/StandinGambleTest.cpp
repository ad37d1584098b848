// The stand-in's lucky draw: free draws of the first kind, the fixed prices, scripted and
// drawn prizes credited to the company, tier codes turned into talent books, and refusals
// that take nothing.

#include <gtest/gtest.h>

#include <string>

#include "standin/Gateway.h"
#include "standin/Standin.h"
#include "unit/tools/standin/SignedIn.h"

namespace {

using Json = nlohmann::json;

using standintest::Reply;

class StandinGamble : public standintest::SignedIn {
 protected:
  void SetUp() override {
    // Must run first: company seeds a player on the server that this call starts and signs in.
    SignedIn::SetUp();
    company(1000, 0);
  }
  // Also empties the items, so a later stack() counts just what was won since this call.
  void company(int gold, int freeUsed) {
    server->seedPlayer("player", {{"player", {{"gold", gold}, {"money", 5000}, {"prestige", 100}}},
                                  {"player_op", {{"8", freeUsed}}},
                                  {"item_list", Json::array()}});
  }
  long long figure(const char* key) { return state()["player"][key].get<long long>(); }
  // Gives 0 when update_op is no object or has no entry "8", so a player who has not drawn yet
  // reads as none used.
  long long freeUsed() {
    const Json op = state()["player_op"]["update_op"];
    return op.is_object() ? op.value("8", 0LL) : 0;
  }
  long long stack(int itemId) {
    const Json s = state();
    for (const Json& i : s["item_list"])
      if (i["item_id"] == itemId) return i["quantity"].get<long long>();
    return 0;
  }
};

TEST_F(StandinGamble, FreeDrawsComeFirstThenDiamondsAtTheKindsPrice) {
  struct Case {
    int kind, draws, freeUsed;
    long long goldSpent, freeUsedAfter;
  };
  // In the second case one free draw is already used, so two of the ten are free and eight cost 50
  // each: 400 diamonds, and the counter ends at 3. Kinds 2 and 3 have no free draws and cost 100
  // and 150 a draw, leaving the counter alone.
  for (const Case& c :
       {Case{1, 1, 0, 0, 1}, Case{1, 10, 1, 400, 3}, Case{1, 1, 3, 50, 3},
        // A counter already past the three free draws gives none, never a refund.
        Case{1, 10, 5, 500, 5}, Case{2, 1, 0, 100, 0}, Case{2, 10, 0, 1000, 0}, Case{3, 1, 0, 150, 0}}) {
    company(2000, c.freeUsed);
    // Scripted so that no prize changes the diamonds counted here.
    Json money = Json::array();
    // One scripted prize for each draw; any draw without one would come from the wheel.
    for (int i = 0; i < c.draws; ++i) money.push_back({{"item_id", -1}, {"quantity", 10}});
    server->scriptRandom("gamble", money);
    Reply r = call("Vr_item.gamble", {c.kind, c.draws});
    ASSERT_EQ(r.errNo(), 0) << r.errMsg();
    ASSERT_EQ(r.data().size(), static_cast<std::size_t>(c.draws));
    EXPECT_EQ(figure("gold"), 2000 - c.goldSpent) << "kind " << c.kind << " draws " << c.draws;
    EXPECT_EQ(freeUsed(), c.freeUsedAfter) << "kind " << c.kind << " draws " << c.draws;
    EXPECT_EQ(r.cmd().get("update_player").get("gold").toInt64(), 2000 - c.goldSpent);
  }
}

TEST_F(StandinGamble, ScriptedPrizesAreCreditedAndComeBackInOrder) {
  server->scriptRandom("gamble", Json::array({{{"item_id", -1}, {"quantity", 2000}},
                                              {{"item_id", -2}, {"quantity", 5}},
                                              {{"item_id", -3}, {"quantity", 10}},
                                              {{"item_id", 1003}, {"quantity", 2}}}));
  // Queued behind the four above, so the first five prizes are known and come back in the order of
  // codes.
  server->scriptRandom("gamble", {{"item_id", 1003}, {"quantity", 1}});
  Reply r = call("Vr_item.gamble", {2, 10});
  ASSERT_EQ(r.errNo(), 0) << r.errMsg();
  const rt::Value data = r.data();
  ASSERT_EQ(data.size(), 10u);
  const int codes[] = {-1, -2, -3, 1003, 1003};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(data.at(i).get("item_id").toInt(), codes[i]) << i;

  // The other five come from the kind's wheel; add up what every prize was worth.
  long long money = 5000, gold = 1000 - 1000, prestige = 100, roses = 0;
  // Ten draws of kind 2 at 100 each take all 1000 diamonds, so gold is counted up from 0. Prizes
  // with other codes, such as talent books, are not added up.
  for (const rt::Value& p : data.values()) {
    const int code = p.get("item_id").toInt();
    const int q = p.get("quantity").toInt();
    if (code == -1) money += q;
    if (code == -2) gold += q;
    if (code == -3) prestige += q;
    if (code == 1003) roses += q;
  }
  EXPECT_EQ(figure("money"), money);
  EXPECT_EQ(figure("gold"), gold);
  EXPECT_EQ(figure("prestige"), prestige);
  // Two and one scripted roses are certain, and the wheel may add more, so 3 is only the least.
  // The stack must match the full sum.
  EXPECT_GE(roses, 3);
  EXPECT_EQ(stack(1003), roses);
  EXPECT_EQ(r.cmd().get("update_player").get("money").toInt64(), money);
}

TEST_F(StandinGamble, TierCodesGiveATalentBookOfThatTier) {
  // The company is not seeded again between tiers: three draws at 150 take 450 of the 1000
  // diamonds from SetUp.
  for (int tier = 1; tier <= 3; ++tier) {
    server->scriptRandom("gamble", {{"item_id", -10 - tier}, {"quantity", 1}});
    Reply r = call("Vr_item.gamble", {3, 1});
    ASSERT_EQ(r.errNo(), 0) << r.errMsg();
    // The codes -11 to -13 do not come back themselves. The reply names the book that was picked,
    // whose row has item type 5 and the tier in param_2.
    const int book = r.data().at(0).get("item_id").toInt();
    const Json& row = server->world().tables().row("item", book);
    ASSERT_TRUE(row.is_object()) << book;
    EXPECT_EQ(row["item_type"], 5);
    EXPECT_EQ(row["param_2"], tier);
    // Books of different tiers are different rows, so each stack holds one.
    EXPECT_EQ(stack(book), 1);
    EXPECT_EQ(r.cmd().get("update_items").at(0).get("item_id").toInt(), book);
  }
}

TEST_F(StandinGamble, DrawnPrizesAreOnTheKindsWheel) {
  // With the free draws used up, all ten are paid for, and there are diamonds enough.
  company(100000, 3);
  Reply r = call("Vr_item.gamble", {1, 10});
  ASSERT_EQ(r.errNo(), 0) << r.errMsg();
  const std::string content = server->world().tables().row("gambling", 1)["content"];
  for (const rt::Value& p : r.data().values()) {
    int code = p.get("item_id").toInt();
    const Json& row = server->world().tables().row("item", code);
    // The wheel lists tier codes and not book ids, so a book is turned back into its code: tier 2
    // gives -12.
    if (row.is_object() && row["item_type"] == 5) code = -10 - row["param_2"].get<int>();
    const std::string field = ";" + std::to_string(code) + "," + std::to_string(p.get("quantity").toInt());
    EXPECT_NE(content.find(field), std::string::npos) << field;
  }
}

TEST_F(StandinGamble, RefusalsNameTheirReasonAndTakeNothing) {
  // 40 diamonds do not pay for one draw at 50 and no free draw is left, so the last two cases fail
  // on the price.
  company(40, 3);
  struct Case {
    rt::Value kind, draws;
    const char* message;
  };
  // The type counts as well as the value: the string "1" is refused like the unknown kind 9, and a
  // null count like a count of 2.
  for (const Case& c : {Case{9, 1, "没有这种抽奖"}, Case{"1", 1, "没有这种抽奖"}, Case{1, 2, "只能抽一次或十次"},
                        Case{1, rt::Value(), "只能抽一次或十次"}, Case{1, 1, "钻石不足"}, Case{2, 10, "钻石不足"}}) {
    Reply r = call("Vr_item.gamble", {c.kind, c.draws});
    EXPECT_NE(r.errNo(), 0) << c.message;
    EXPECT_NE(r.errMsg().find(c.message), std::string::npos) << r.errMsg();
  }
  EXPECT_EQ(figure("gold"), 40);
  EXPECT_EQ(freeUsed(), 3);

  // A scripted prize the tables do not know is refused before anything is paid.
  company(1000, 0);
  server->scriptRandom("gamble", {{"item_id", 999999}, {"quantity", 1}});
  Reply r = call("Vr_item.gamble", {1, 1});
  EXPECT_NE(r.errMsg().find("奖品道具不存在"), std::string::npos) << r.errMsg();
  EXPECT_EQ(figure("gold"), 1000);
  // The free draw that would have paid for this call is not used up either.
  EXPECT_EQ(freeUsed(), 0);
}

}  // namespace
