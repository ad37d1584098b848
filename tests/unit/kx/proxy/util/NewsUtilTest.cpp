/*
 * Checks the game calendar, in which each real calendar day since the server's start is one game
 * month, beginning with January 1980. The start time is a static field, so tests set it before
 * asking for a day or date, and the fixture clears it afterwards. Dates are built in local time
 * because the day count goes by local midnights.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "kx/proxy/util/NewsUtil.h"

namespace {

// Unix seconds of a local date and time, so the cases hold in any time zone.
std::int64_t local(int year, int month, int day, int hour = 12, int minute = 0) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  // Lets mktime find out whether daylight saving applies; a fixed value could shift the time by an
  // hour and, near midnight, the day.
  tm.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&tm));
}

struct NewsUtilTest : ::testing::Test {
  void TearDown() override { NewsUtil::serverStart = 0; }
};

}  // namespace

TEST_F(NewsUtilTest, GameDayCountsCalendarDays) {
  struct Case {
    std::int64_t start, now;
    // The opening day is day 1 and the time of day does not matter. From 30 December 23:50 to 2
    // January 00:10 is little over 48 hours, yet three midnights pass, so it is day 4.
    int day;
  } cases[] = {
      {local(2025, 12, 30, 23, 50), local(2026, 1, 2, 0, 10), 4},  // across a year end
      {local(2024, 3, 5, 8), local(2024, 3, 5, 23, 59), 1},        // the opening day
      {local(2024, 2, 28), local(2024, 3, 1), 3},                  // leap day counted
      {local(2023, 2, 28), local(2023, 3, 1), 2},
      {local(2100, 2, 28), local(2100, 3, 1), 2},   // a century is no leap year
      {local(2000, 2, 28), local(2000, 3, 1), 3},   // unless divisible by 400
      {local(2023, 6, 1), local(2025, 6, 1), 732},  // over 2024's 366 days
  };
  for (const auto& c : cases) {
    NewsUtil::serverStart = c.start;
    // The 999 extra milliseconds must not change the day.
    EXPECT_EQ(NewsUtil::getStartGameDay(c.now * 1000 + 999), c.day) << c.start << " to " << c.now;
  }
}

TEST_F(NewsUtilTest, MonthsRunFromJanuaryToDecemberThenTheYearTurns) {
  using D = NewsUtil::GameDate;
  // Day 0 and below need division that rounds down: for 0, (0 - 1) / 12 must give -1, which is
  // December 1979, while plain integer division would stay in 1980.
  struct Case {
    std::int64_t n;
    D date;
  } cases[] = {
      {1, {1980, 1}},   {4, {1980, 4}},  {11, {1980, 11}}, {12, {1980, 12}}, {13, {1981, 1}},
      {24, {1981, 12}}, {25, {1982, 1}}, {0, {1979, 12}},  {-11, {1979, 1}}, {-12, {1978, 12}},
  };
  for (const auto& c : cases) EXPECT_EQ(NewsUtil::dateOfDay(c.n), c.date) << c.n;
  EXPECT_EQ(NewsUtil::monthText(1), "01");
  EXPECT_EQ(NewsUtil::monthText(12), "12");
}

TEST_F(NewsUtilTest, DateNowAndMonthsBack) {
  NewsUtil::serverStart = local(2025, 12, 30);
  const std::int64_t nowMs = local(2026, 1, 2) * 1000;
  EXPECT_EQ(NewsUtil::getDate(nowMs), (NewsUtil::GameDate{1980, 4}));
  EXPECT_EQ(NewsUtil::getDate(nowMs, 3), (NewsUtil::GameDate{1980, 1}));
  // The current day is 4, so five back is day -1, November of the year before the calendar begins.
  EXPECT_EQ(NewsUtil::getDate(nowMs, 5), (NewsUtil::GameDate{1979, 11}));
  EXPECT_EQ(NewsUtil::getDate(local(2025, 12, 30) * 1000), (NewsUtil::GameDate{1980, 1}));
  EXPECT_EQ(NewsUtil::getNewsType(2), "@ui.news_type_2");
}
