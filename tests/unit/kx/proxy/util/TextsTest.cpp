/*
 * Checks display texts that depend on the loaded common texts and, for game dates, on the server
 * start time. Real dates are built in local time and passed in as milliseconds.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "kx/proxy/util/ActorUtil.h"
#include "kx/proxy/util/DepartmentUtil.h"
#include "kx/proxy/util/NewsUtil.h"
#include "kx/proxy/util/SearcherUtil.h"
#include "support/CommonTexts.h"

namespace {
struct RuleTexts : kxtest::WithCommonTexts {
  void TearDown() override {
    // serverStart outlives the test, so a value left here would shift the dates of later ones.
    NewsUtil::serverStart = 0;
    WithCommonTexts::TearDown();
  }
};

std::int64_t localNoon(int year, int month, int day) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  // Noon keeps a daylight saving shift of an hour from moving the date.
  tm.tm_hour = 12;
  tm.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&tm));
}
}  // namespace

TEST_F(RuleTexts, StatesAndNamesComeFromTheCommonTexts) {
  ActorVO working;
  working.status = 2;
  working.status_time = 2'000'000'000;
  EXPECT_EQ(ActorUtil::getActorStatus(working, 0), "工作中");
  EXPECT_EQ(ActorUtil::getActorStatus(ActorVO{}, 0), "空闲");
  SearcherVO idle;
  idle.status = 1;
  EXPECT_EQ(SearcherUtil::getStatusName(idle, 0), "空闲");
  EXPECT_EQ(DepartmentUtil::getName(1), "总裁室");
  EXPECT_EQ(DepartmentUtil::getName(5), "人事部");
  EXPECT_EQ(NewsUtil::getNewsType(3), "随机");
}

TEST_F(RuleTexts, GameDateTexts) {
  // One real day is one game month, counted from January 1980: 3 days on is April, 11 days
  // December and 12 days January 1981. The last call goes 4 months back from April 1980, to before
  // the start.
  NewsUtil::serverStart = localNoon(2025, 12, 30);
  EXPECT_EQ(NewsUtil::getTime(localNoon(2025, 12, 30) * 1000), "1980年01月");
  EXPECT_EQ(NewsUtil::getTime(localNoon(2026, 1, 2) * 1000), "1980年04月");
  EXPECT_EQ(NewsUtil::getTime(localNoon(2026, 1, 10) * 1000), "1980年12月");
  EXPECT_EQ(NewsUtil::getTime(localNoon(2026, 1, 11) * 1000), "1981年01月");
  EXPECT_EQ(NewsUtil::getStartTime(4, localNoon(2026, 1, 2) * 1000), "1979年12月");
}
