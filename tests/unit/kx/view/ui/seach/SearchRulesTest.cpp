// The search screens' figures: time by efficiency, cost and its label, the proposed scout,
// which searches the results list shows, the negotiation window and an actor's needs.

#include <gtest/gtest.h>

#include <climits>

#include "kx/view/ui/seach/SearchRules.h"
#include "runtime/kit/Format.h"

namespace {

// Held in 64 bits because the scout rule takes milliseconds: kNow * 1000 is 2,000,000,000,000, far
// beyond 32 bits.
constexpr std::int64_t kNow = 2000000000;

// A statusTime other than zero makes the scout busy (status 2) until that second. The whole sum
// goes into talent1, so it alone ranks the scouts.
std::shared_ptr<SearcherVO> scout(int sn, int sum, int statusTime = 0) {
  auto s = std::make_shared<SearcherVO>();
  s->searcher_sn = sn;
  s->talent1 = sum;
  s->status = statusTime ? 2 : 1;
  s->status_time = statusTime;
  return s;
}

// The end must fit in 32 bits, as the record's field does. Type 0 stands for a search that found
// nothing.
std::shared_ptr<SearchVO> search(int sn, std::int64_t end, int type = 1) {
  auto s = std::make_shared<SearchVO>();
  s->search_sn = sn;
  s->status_time = static_cast<std::int32_t>(end);
  s->result_type = type;
  return s;
}

// The rule checked is 1800 - 6 * efficiency seconds: 50 gives 1500, or 00:25:00, and 300 reaches
// exactly zero.
TEST(SearchRules, TheTimeFollowsTheScoutsEfficiency) {
  const std::pair<int, const char*> cases[] = {
      {0, "00:30:00"}, {15, "00:28:30"}, {50, "00:25:00"}, {100, "00:20:00"}, {300, "00:00:00"}};
  for (auto [efficiency, shown] : cases)
    EXPECT_EQ(rt::formatDuration(SearchRules::searchSeconds(efficiency)), shown) << efficiency;
}

// Label and amount are decided apart, the label by the id alone and the amount by the two costs.
// So id 3 with both costs set shows 7 under the Money1 label.
TEST(SearchRules, TheCostIsMoneyForTheFirstThreeTypesAndDiamondsAfter) {
  struct Case {
    int id, money, gold;
    const char* text;
    const char* label;
  };
  const Case cases[] = {{2, 5000, 0, "5,000", "Money1"},
                        {4, 0, 50, "50", "Money2"},
                        {3, 20000, 7, "7", "Money1"},  // diamonds win when both are set
                        {6, 0, 0, "0", "Money2"}};
  for (const Case& c : cases) {
    SearchDB t;
    t.search_id = c.id;
    t.need_money = c.money;
    t.need_gold = c.gold;
    EXPECT_EQ(SearchRules::costText(t), c.text) << c.id;
    EXPECT_STREQ(SearchRules::costLabelKey(c.id), c.label) << c.id;
  }
}

// The time is passed in milliseconds while status_time is in seconds. The busy scout has the
// highest sum, 90, and is still passed over until its second is reached.
TEST(SearchRules, TheProposedScoutIsTheBestIdleOneAndTheEarlierOfEquals) {
  const auto busy = scout(1, 90, kNow + 60);
  const auto first = scout(2, 40);
  const auto second = scout(3, 40);
  const VOList<SearcherVO> scouts{busy, first, second, scout(4, 10)};
  EXPECT_EQ(SearchRules::defaultScout(scouts, kNow * 1000), first);
  EXPECT_EQ(SearchRules::defaultScout({busy}, kNow * 1000), nullptr);
  EXPECT_EQ(SearchRules::defaultScout({busy}, (kNow + 60) * 1000), busy) << "idle once its time has passed";
}

// The cut to twenty comes before the filter, so the places of searches 40 and 41 are not refilled
// with older ones: 20 - 2 = 18.
TEST(SearchRules, TheListShowsEndedFindsAmongTheLatestTwenty) {
  VOList<SearchVO> all;
  for (int i = 1; i <= 25; ++i) all.push_back(search(i, kNow - 1000 + i));  // 25 the latest
  all.push_back(search(40, kNow + 5));                                      // still running, yet among the latest
  all.push_back(search(41, kNow, 0));                                       // found nothing
  all.push_back(search(42, kNow));                                          // ends this very second
  const auto shown = SearchRules::results(all, kNow);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(all.front()->search_sn, 40) << "the model's list is sorted, latest first";
  EXPECT_EQ(shown.front()->search_sn, 42);
  // Of the 20 latest (40, 41, 42 and 25 down to 9), all but the running and the empty one.
  EXPECT_EQ(shown.size(), 18u);
  EXPECT_EQ(shown.back()->search_sn, 9);
}

// At 23 hours and 59 minutes after the end, 86400 - 86340 leaves 60 seconds; after exactly one day
// nothing is left.
TEST(SearchRules, TheWindowLastsADayFromTheEnd) {
  EXPECT_EQ(SearchRules::windowLeft(kNow - (23 * 3600 + 59 * 60), kNow), 60);
  EXPECT_EQ(SearchRules::windowLeft(kNow - SearchRules::WINDOW_SECONDS, kNow), 0);
  // An end time near the top of 32 bits does not wrap the sum.
  EXPECT_EQ(SearchRules::windowLeft(INT_MAX, INT_MAX), SearchRules::WINDOW_SECONDS);
}

// A stage outside 1 to 9 gives -1, which sets it apart from the low stages that need no prestige.
TEST(SearchRules, PrestigeByStage) {
  const std::pair<int, int> cases[] = {{1, 0},    {3, 0},    {4, 0},     {5, 200}, {6, 2400},
                                       {7, 3600}, {8, 4800}, {9, 12000}, {0, -1},  {10, -1}};
  for (auto [stage, need] : cases) EXPECT_EQ(SearchRules::prestigeNeed(stage), need) << stage;
}

TEST(SearchRules, LikedItemsAreReadPieceByPieceWithSaturation) {
  using L = std::vector<std::pair<int, int>>;
  EXPECT_EQ(SearchRules::likes("3,2;7,1"), (L{{3, 2}, {7, 1}}));
  EXPECT_EQ(SearchRules::likes("3,2;7,1;"), (L{{3, 2}, {7, 1}})) << "a trailing ; adds nothing";
  EXPECT_EQ(SearchRules::likes(""), L{});
  // The empty piece and those whose id is "x" or blank are dropped. The piece "5" has an id but no
  // comma, so it is kept with quantity 0.
  EXPECT_EQ(SearchRules::likes(";x,2; ,1;5"), (L{{5, 0}}));
  EXPECT_EQ(SearchRules::likes("3,99999999999999999999"), (L{{3, INT_MAX}})) << "never wraps";
  EXPECT_EQ(SearchRules::likes("3,-99999999999"), (L{{3, INT_MIN}}));
}

}  // namespace
