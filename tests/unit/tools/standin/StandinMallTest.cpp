// Mall placements against the player's running quests.

#include <gtest/gtest.h>

#include "SignedIn.h"

namespace {

class StandinMall : public standintest::SignedIn {};

// Two quests run side by side, and a placement must move 120106 and leave 120105 at 0.
TEST_F(StandinMall, APlacementCountsTowardsTheRunningSaleQuest) {
  server->seedPlayer("player",
                     {{"film_list", {{{"film_sn", 7}, {"status", 3}, {"film_score", 500}, {"ordinary_quantity", 50}}}},
                      {"quest_list", {{{"quest_id", 120106}, {"status", 1}}, {{"quest_id", 120105}, {"status", 1}}}}});
  // 20 of the 50 CDs in stock are placed, yet the quest goes up by 1: it counts placements and not
  // discs.
  standintest::Reply placed = call("Vr_film.sell_film", {2014, 1, 7, 20});
  ASSERT_EQ(placed.errNo(), 0) << placed.errMsg();
  ASSERT_EQ(placed.cmd().get("update_quset").size(), 1u);
  EXPECT_EQ(placed.cmd().get("update_quset").at(0).get("quest_id").toInt(), 120106);
  const nlohmann::json after = state();
  for (const auto& q : after["quest_list"])
    EXPECT_EQ(q["condition_finish"], q["quest_id"] == 120106 ? 1 : 0) << q["quest_id"];

  // A refused placement counts nothing.
  EXPECT_EQ(call("Vr_film.sell_film", {2014, 1, 7, 999}).errNo(), 1);
  // 999 exceeds the stock, so the count has to stay at the 1 from the accepted placement.
  const nlohmann::json refused = state();
  for (const auto& q : refused["quest_list"]) {
    if (q["quest_id"] == 120106) {
      EXPECT_EQ(q["condition_finish"], 1);
    }
  }
}

}  // namespace
