// The stand-in's cinema placements as the quests count them.

#include <gtest/gtest.h>

#include "SignedIn.h"

namespace {

constexpr int kCinema = 1011;

class StandinCinema : public standintest::SignedIn {
 protected:
  // Reads the count from the player's current state. A quest missing from the list gives -1, so it
  // cannot pass for a quest that stands at 0.
  int progress(int questId) {
    const nlohmann::json s = state();
    for (const auto& q : s["quest_list"])
      if (q["quest_id"] == questId) return q["condition_finish"].get<int>();
    return -1;
  }
};

TEST_F(StandinCinema, APlacementCountsTowardsTheShowingQuestsAndARefusalDoesNot) {
  server->seedPlayer("player", {{"film_list", {{{"film_sn", 7}, {"status", 3}, {"paramount_quantity", 1}}}},
                                {"quest_list",
                                 {{{"quest_id", 120109}, {"status", 1}, {"condition_finish", 0}},
                                  {{"quest_id", 120113}, {"status", 1}, {"condition_finish", 0}}}}});
  standintest::Reply placed = call("Vr_film.broadcast_film", {kCinema, 7});
  ASSERT_EQ(placed.errNo(), 0) << placed.errMsg();
  EXPECT_EQ(progress(120109), 1);
  EXPECT_EQ(progress(120113), 1);
  // One placement moved both quests, so the reply has to carry both of them to the client.
  EXPECT_EQ(placed.cmd().get("update_quset").size(), 2u);

  // No HD CD left: refused, and nothing counted.
  EXPECT_EQ(call("Vr_film.broadcast_film", {kCinema, 7}).errNo(), 1);
  // The count stays at 1: the refused call must not be counted although it names the same film and
  // cinema.
  EXPECT_EQ(progress(120113), 1);
}

}  // namespace
