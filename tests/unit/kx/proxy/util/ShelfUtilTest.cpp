/*
 * Checks the sales figures, the ranking and the count parsing of ShelfUtil. The figures come from
 * a quantity, a speed and the time left, with the clock passed in, so no test waits on real time.
 * The ranking tests share a fixture that owns the records, while the slots hold plain pointers to
 * them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "kx/proxy/util/ShelfUtil.h"
#include "kx/proxy/vo/CDListSellVO.h"

namespace {

TEST(ShelfFigures, SellByTheWholeMinute) {
  struct Case {
    const char* what;
    int quantity, speed;
    double left;  // event_time - now
    std::int64_t sold, remaining;
    bool due, past;
  };
  // A speed of 1440 is one a minute, so 3000 seconds leave 50 of 100 unsold. At 3001 seconds the
  // started minute counts as unsold, giving 51 and 49. At 2880, two a minute over 100 minutes
  // would leave 200 unsold, so sold stops at 0. After the end the count runs on: 180 seconds past
  // give 103 sold and -3 remaining.
  const Case cases[] = {
      {"one a minute, fifty minutes left", 100, 1440, 3000, 50, 50, false, false},
      {"a second more leaves a started minute unsold", 100, 1440, 3001, 49, 51, false, false},
      {"below one a minute sells everything at once", 100, 1000, 3000, 100, 0, false, false},
      {"just placed: more unsold than placed", 100, 2880, 100 * 60, 0, 100, false, false},
      {"the end itself", 100, 1440, 0, 100, 0, true, false},
      {"within the last minute after the end", 100, 1440, -30, 100, 0, true, true},
      {"long past the end: no upper clamp", 100, 1440, -180, 103, -3, true, true},
  };
  for (const Case& c : cases) {
    const double now = 2'000'000'000;
    const ShelfUtil::Figures f = ShelfUtil::figures(c.quantity, c.speed, now + c.left, now);
    EXPECT_EQ(f.sold, c.sold) << c.what;
    EXPECT_EQ(f.remaining, c.remaining) << c.what;
    EXPECT_EQ(f.due, c.due) << c.what;
    EXPECT_EQ(f.past, c.past) << c.what;
  }
}

class ShelfRank : public ::testing::Test {
 protected:
  // held_ keeps the record alive, so the returned pointer stays valid until the fixture is
  // destroyed after the test.
  const CDListSellVO* sale(int player, const std::string& company, int type, int theme, int score) {
    auto s = std::make_shared<CDListSellVO>();
    s->player_id = player;
    s->company_name = company;
    s->filmVO = std::make_shared<FilmVO>();
    s->filmVO->film_type = type;
    s->filmVO->film_theme = theme;
    s->filmVO->film_score = score;
    held_.push_back(s);
    return s.get();
  }
  static constexpr int kOwn = 42;
  std::vector<std::shared_ptr<CDListSellVO>> held_;
};

TEST_F(ShelfRank, FirstPlaceAndOwnShareAmongTheSameKind) {
  const CDListSellVO* top = sale(7, "金星影业", 3, 2, 300);
  const CDListSellVO* own = sale(kOwn, "我的公司", 3, 2, 200);
  const CDListSellVO* low = sale(8, "新艺电影", 3, 2, 100);
  const CDListSellVO* otherKind = sale(9, "邵氏", 3, 1, 5000);
  // Empty slots are skipped, and otherKind differs in theme, so its 5000 stays out of the total:
  // 200 of 300 + 200 + 100 is 33%.
  const std::vector<const CDListSellVO*> slots = {top, nullptr, own, otherKind, low, nullptr};

  const ShelfUtil::Rank fromRival = ShelfUtil::rank(slots, *low, kOwn);
  EXPECT_EQ(fromRival.company, "金星影业");
  EXPECT_EQ(fromRival.share, "33%");

  const ShelfUtil::Rank alone = ShelfUtil::rank(slots, *otherKind, kOwn);
  EXPECT_EQ(alone.company, "邵氏");
  EXPECT_EQ(alone.share, "") << "no own film of that kind";
}

TEST_F(ShelfRank, TiesKeepTheEarlierSlotAndHalvesRoundUp) {
  const CDListSellVO* first = sale(7, "甲", 1, 1, 100);
  const CDListSellVO* second = sale(kOwn, "乙", 1, 1, 100);
  const ShelfUtil::Rank r = ShelfUtil::rank({first, second}, *second, kOwn);
  EXPECT_EQ(r.company, "甲");
  EXPECT_EQ(r.share, "50%");

  const CDListSellVO* a = sale(kOwn, "丙", 2, 2, 1);
  const CDListSellVO* b = sale(7, "丁", 2, 2, 7);
  EXPECT_EQ(ShelfUtil::rank({a, b}, *a, kOwn).share, "13%");  // 12.5 rounds up
}

TEST_F(ShelfRank, ScoresSummingToZeroLeaveTheShareEmpty) {
  const CDListSellVO* own = sale(kOwn, "我的公司", 4, 4, 0);
  const CDListSellVO* rival = sale(7, "金星影业", 4, 4, 0);
  // The total is 0, so no percentage can be formed, yet the first slot is still named as the
  // leader.
  const ShelfUtil::Rank r = ShelfUtil::rank({own, rival}, *own, kOwn);
  EXPECT_EQ(r.company, "我的公司");
  EXPECT_EQ(r.share, "");
}

TEST(ShelfCount, ReadsASignAndLeadingDigitsSaturated) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // A sign must be followed directly by a digit, so "- 3" gives 0, while leading spaces are
  // skipped. Numbers beyond 32 bits stop at the limit instead of wrapping.
  const std::pair<const char*, std::int32_t> cases[] = {
      {"15", 15},
      {"  7", 7},
      {"+8", 8},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"-3", -3},
      {"- 3", 0},
      {"0", 0},
      {"2147483647", kMax},
      {"2147483648", kMax},
      {"99999999999999999999999999", kMax},
      {"-99999999999999999999", kMin},
  };
  for (auto [text, want] : cases) EXPECT_EQ(ShelfUtil::readCount(text), want) << '"' << text << '"';
}

}  // namespace
