/*
 * Checks number, duration and date formatting against fixed inputs and exact expected texts. The
 * first tests are plain tables or single calls with no shared state. The date tests depend on the
 * process's TZ variable, so they run in a fixture that saves it, lets the test body switch zones
 * through use(), and puts it back at the end. A zone has to be chosen before a date call whose
 * result depends on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "runtime/kit/Format.h"

namespace {

TEST(Format, GroupDigits) {
  struct Case {
    double n;
    const char* text;
  } cases[] = {{0, "0"},
               {999, "999"},
               {1000, "1,000"},
               {100000, "100,000"},
               {1234567, "1,234,567"},
               {-1234567, "-1,234,567"},
               {-999, "-999"},
               {1234.5, "1,234.5"},
               {2147483648.0, "2,147,483,648"},
               {NAN, "NaN"}};
  for (const Case& c : cases) EXPECT_EQ(rt::groupDigits(c.n), c.text) << c.n;
}

// Hours are not wrapped into days: 360000 s / 3600 gives "100:00:00". 3725 s is 1 h, 2 min and 5
// s, and a negative count gives the same text as zero.
TEST(Format, Duration) {
  struct Case {
    std::int64_t s;
    const char* text;
  } cases[] = {{0, "00:00:00"},    {-5, "00:00:00"},    {59, "00:00:59"},     {60, "00:01:00"},
               {3725, "01:02:05"}, {86399, "23:59:59"}, {360000, "100:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(rt::formatDuration(c.s), c.text) << c.s;
}

TEST(Format, Clamp) {
  EXPECT_EQ(rt::clampValue(5, 0, 10), 5);
  EXPECT_EQ(rt::clampValue(-1, 0, 10), 0);
  EXPECT_EQ(rt::clampValue(11, 0, 10), 10);
  // NaN gives the lower bound, and with the bounds reversed the first one given wins.
  EXPECT_EQ(rt::clampValue(NAN, 0, 10), 0);
  EXPECT_EQ(rt::clampValue(5, 10, 0), 10);
}

// Runs with the process's local zone set to `tz`, restoring it afterwards.
class LocalZone : public testing::Test {
 protected:
  void use(const char* tz) {
    setenv("TZ", tz, 1);
    // The C library keeps the zone it last read, so a changed TZ is sure to count only after
    // tzset().
    tzset();
  }
  void SetUp() override {
    const char* old = std::getenv("TZ");
    had_ = old != nullptr;
    // Copied because a later setenv() may invalidate the pointer from getenv(). had_ keeps an
    // unset TZ apart from an empty one.
    if (had_) old_ = old;
  }
  void TearDown() override {
    if (had_)
      setenv("TZ", old_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  bool had_ = false;
  std::string old_;
};

TEST_F(LocalZone, DatesAndMidnightsFollowTheLocalCalendar) {
  // POSIX zone strings count westward, so "-8" means eight hours ahead of UTC.
  use("HKT-8");
  const double newYearUtcAfternoon = 1798734600000;  // 2026-12-31 16:30 UTC, 00:30 on 1 January in UTC+8
  EXPECT_EQ(rt::formatDate(newYearUtcAfternoon), "2027-01-01");
  EXPECT_EQ(rt::nextLocalMidnight(newYearUtcAfternoon), 1798819200000);         // 2027-01-02 00:00 local
  EXPECT_EQ(rt::nextLocalMidnight(1798819200000), 1798819200000 + 86400000.0);  // a midnight itself: the next
  // At 00:30 local time, 05:00 on 1 January is still ahead, yet the answer is 05:00 on 2 January:
  // the day moves on first.
  EXPECT_EQ(rt::nextLocalDay(newYearUtcAfternoon, 5, 0, 0), 1798819200000 + 5 * 3600000.0);
  use("UTC0");
  EXPECT_EQ(rt::formatDate(newYearUtcAfternoon), "2026-12-31");
  EXPECT_EQ(rt::formatDate(0), "1970-01-01");
}

TEST_F(LocalZone, DateTimeHasTwoDigitFieldsAndTwoBlanks) {
  use("HKT-8");
  EXPECT_EQ(rt::formatDateTime(1798734600000), "2027-01-01  00:30");
  EXPECT_EQ(rt::formatDateTime(1798734600000 + 59999), "2027-01-01  00:30");  // seconds are cut
  use("UTC0");
  EXPECT_EQ(rt::formatDateTime(1798734600000), "2026-12-31  16:30");
  EXPECT_EQ(rt::formatDateTime(std::nan("")), "");
}

TEST_F(LocalZone, ATimeBeyondTheCalendarIsNoDate) {
  use("UTC0");
  const double inf = std::numeric_limits<double>::infinity();
  for (double ms : {1e300, -1e300, inf, -inf, std::nan(""), 8.64e15 + 1000}) {
    EXPECT_EQ(rt::formatDate(ms), "") << ms;
    const double next = rt::nextLocalDay(ms, 5);
    // NaN is unequal to itself, so it needs its own check.
    EXPECT_TRUE(next == ms || (std::isnan(ms) && std::isnan(next))) << ms;
  }
  EXPECT_EQ(rt::formatDate(8.64e15), "275760-09-13");  // the last day there is
}

// A fixed step of 86400000 ms from 8 March 00:00 would end at 01:00 on 9 March, since that day has
// 23 hours.
TEST_F(LocalZone, NextMidnightAcrossASummerTimeChange) {
  use("America/New_York");
  // 2026-03-07 12:00 EST; the clocks go forward in the night to 8 March.
  EXPECT_EQ(rt::nextLocalMidnight(1772902800000), 1772946000000);  // 8 March 00:00 EST
  // 8 March 12:00 EDT: the next midnight is 23 hours after the previous one.
  EXPECT_EQ(rt::nextLocalMidnight(1772985600000), 1773028800000);  // 9 March 00:00 EDT
}

}  // namespace
