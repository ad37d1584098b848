// The stand-in's star department: an actor learning a talent book's talent, each refusal with
// its message and nothing changed, called through the gateway as the client calls it.

#include <gtest/gtest.h>

#include "standin/Gateway.h"
#include "standin/Standin.h"
#include "unit/tools/standin/SignedIn.h"

namespace {

using Json = nlohmann::json;

using standintest::Reply;

class StandinStar : public standintest::SignedIn {
 protected:
  // Actor 5 knows talent 3; stacks 31 (two books of talent 7, item 5007), 32 (one book of
  // talent 5, item 5005) and 33 (a rose, no book).
  void SetUp() override {
    SignedIn::SetUp();
    server->seedPlayer("player", {{"actor_list", {{{"actor_sn", 5}, {"actor_id", 1001}, {"talent", "3"}}}},
                                  {"item_list",
                                   {{{"item_sn", 31}, {"item_id", 5007}, {"quantity", 2}},
                                    {{"item_sn", 32}, {"item_id", 5005}, {"quantity", 1}},
                                    {{"item_sn", 33}, {"item_id", 1001}, {"quantity", 1}}}}});
  }
  Json stack(int sn) {
    const Json s = state();
    for (const Json& i : s["item_list"])
      if (i["item_sn"] == sn) return i;
    return nullptr;
  }
};

TEST_F(StandinStar, ABookTeachesItsTalentAndIsSpent) {
  Reply r = call("Vr_worker.learn_actor_talent", {5, 31});
  ASSERT_EQ(r.errNo(), 0) << r.errMsg();
  EXPECT_EQ(r.cmd().get("update_actor").at(0).get("talent").toString(), "3,7");
  EXPECT_EQ(r.cmd().get("update_items").at(0).get("quantity").toInt(), 1);
  EXPECT_EQ(stack(31)["quantity"], 1);

  // The last book of a stack leaves the bag; the reply still names it, with nothing left.
  r = call("Vr_worker.learn_actor_talent", {5, 32});
  ASSERT_EQ(r.errNo(), 0) << r.errMsg();
  EXPECT_EQ(r.cmd().get("update_actor").at(0).get("talent").toString(), "3,7,5");
  EXPECT_EQ(r.cmd().get("update_items").at(0).get("item_sn").toInt(), 32);
  EXPECT_EQ(r.cmd().get("update_items").at(0).get("quantity").toInt(), 0);
  EXPECT_TRUE(stack(32).is_null());
}

TEST_F(StandinStar, RefusalsNameTheirReasonAndChangeNothing) {
  server->seedPlayer("player", {{"actor_list", {{{"actor_sn", 5}, {"actor_id", 1001}, {"talent", "3,7"}}}}});
  struct Case {
    int actorSn, itemSn;
    const char* message;
  };
  for (const auto& c : {Case{5, 99, "没有这本天赋书"}, Case{5, 33, "该道具不是天赋书"}, Case{77, 32, "艺人不存在"},
                        Case{5, 31, "该艺人已学会此天赋"}}) {
    Reply r = call("Vr_worker.learn_actor_talent", {c.actorSn, c.itemSn});
    EXPECT_NE(r.errNo(), 0) << c.message;
    EXPECT_NE(r.errMsg().find(c.message), std::string::npos) << r.errMsg();
  }
  Json s = state();
  EXPECT_EQ(s["actor_list"][0]["talent"], "3,7");
  EXPECT_EQ(stack(31)["quantity"], 2);
  EXPECT_EQ(stack(32)["quantity"], 1);
}

}  // namespace
