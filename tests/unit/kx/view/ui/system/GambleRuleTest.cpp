#include <gtest/gtest.h>

#include <ctime>

#include "kx/proxy/vo/GamblingDB.h"
#include "kx/proxy/vo/ItemDB.h"
#include "kx/view/ui/system/GambleRule.h"
#include "runtime/kit/Format.h"

namespace {

// What the buttons ask for: the one-draw check needs diamonds only without free draws, ten
// draws pay for those the free ones do not cover.
TEST(GambleRule, FreeDrawsAndPrices) {
  struct Case {
    int kind, gambleCon;
    int free;
    long long one, ten;  // diamonds needed for one draw (0 when free) and for ten
  };
  const Case cases[] = {
      {1, 0, 3, 0, 350},
      {1, 1, 2, 0, 400},  // eight paid draws
      {1, 3, 0, 50, 500},
      // Past three used draws the count stays at none: one draw is checked and ten cost ten.
      {1, 4, 0, 50, 500},
      {1, 9, 0, 50, 500},
      {2, 0, 0, 100, 1000},
      {3, 1, 0, 150, 1500},
      {4, 0, 0, 0, 0},  // a kind without a price
  };
  for (const Case& c : cases) {
    const int free = GambleRule::freeCount(c.kind, c.gambleCon);
    EXPECT_EQ(free, c.free) << c.kind << "/" << c.gambleCon;
    EXPECT_EQ(free > 0 ? 0 : GambleRule::drawCost(c.kind, 1, 0), c.one) << c.kind << "/" << c.gambleCon;
    EXPECT_EQ(GambleRule::drawCost(c.kind, 10, free), c.ten) << c.kind << "/" << c.gambleCon;
  }
  // More free draws than draws never pays back.
  EXPECT_EQ(GambleRule::drawCost(1, 1, 3), 0);
}

TEST(GambleRule, TheWheelStopsOnTheFirstCellOfThePrize) {
  GamblingDB kind;
  // The first field of each group is not a prize; "7" has no quantity and takes no cell.
  kind.content = "1;-1,2000;1001,1;7;-3,10;1001,1|2;-12,1;1001,2";
  const std::vector<ItemCount> wheel = kind.prizeList();
  ASSERT_EQ(wheel.size(), 6u);

  DBMap<ItemDB> items;
  items[1001].item_id = 1001;
  items[1001].item_type = 1;
  items[5006].item_id = 5006;
  items[5006].item_type = 5;
  items[5006].param_2 = 2;

  struct Case {
    int code, quantity, cell;
  };
  const Case cases[] = {
      {-1, 2000, 0}, {1001, 1, 1},  // two entries alike: the first
      {-3, 10, 2},   {5006, 1, 4},  // a tier-2 book stops on the random tier-2 book
      {1001, 2, 5},  {1001, 3, 0},  // the code with another quantity matches nothing
      {-2, 5, 0},    {9999, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GambleRule::stopCell(wheel, GambleRule::wheelCode(c.code, items), c.quantity), c.cell) << c.code;

  // Only the first sixteen entries have a cell to stop on.
  std::vector<ItemCount> long_(17, ItemCount{-1, 1});
  long_[16] = {-2, 9};
  EXPECT_EQ(GambleRule::stopCell(long_, -2, 9), 0);
}

TEST(GambleRule, FiveRoundsThenTheCell) {
  EXPECT_EQ(GambleRule::turnEnd(0), 80);
  EXPECT_EQ(GambleRule::turnEnd(7), 87);
  EXPECT_EQ(GambleRule::cellOf(87), 7);
  EXPECT_EQ(GambleRule::cellOf(79.99), 15);
  EXPECT_EQ(GambleRule::cellOf(16.5), 0);
}

TEST(GambleRule, TheCountdownNeverGoesBelowZero) {
  // A local noon, so that the next midnight is twelve hours on.
  std::tm noon{};
  noon.tm_year = 2033 - 1900;
  noon.tm_mon = 4;
  noon.tm_mday = 18;
  noon.tm_hour = 12;
  noon.tm_isdst = -1;
  const double device = static_cast<double>(std::mktime(&noon)) * 1000;
  const double midnight = rt::nextLocalMidnight(device);
  EXPECT_EQ(GambleRule::secondsToMidnight(device, device), static_cast<long long>((midnight - device) / 1000));
  EXPECT_EQ(GambleRule::secondsToMidnight(midnight - 59600, device), 59);
  // The server's clock is past the device's next midnight: nothing is left, not a negative time.
  EXPECT_EQ(GambleRule::secondsToMidnight(midnight + 5000, device), 0);
  EXPECT_EQ(rt::formatDuration(GambleRule::secondsToMidnight(midnight + 3600000, device)), "00:00:00");
}

}  // namespace
