/*
 * Compares the director, scenarist, scout and actor helpers on the same input, because their rules
 * are alike but not equal. Records are built in place with a few fields set, and a fixed time is
 * passed to each status call.
 */
#include <gtest/gtest.h>

#include "kx/proxy/util/ActorUtil.h"
#include "kx/proxy/util/DirectoryUtil.h"
#include "kx/proxy/util/ScenaristUtil.h"
#include "kx/proxy/util/SearcherUtil.h"
#include "support/Values.h"

using kxtest::make;

using kxtest::kNowMs;
using kxtest::kNowSec;

TEST(StaffUtil, WorkingStateDiffersForAMissingEndTime) {
  // A status of 2 without an end time keeps directors and scenarists working, but counts as idle
  // for scouts and actors. An end time equal to the present second is already over, so the last
  // row gives 1 for the four of them.
  struct Case {
    int status, statusTime;
    int director, scenarist, scout, actor;
  } cases[] = {
      {2, 0, 2, 2, 1, 1},       {1, 0, 1, 1, 1, 1}, {1, kNowSec + 60, 1, 1, 1, 1}, {2, kNowSec + 60, 2, 2, 2, 2},
      {2, kNowSec, 1, 1, 1, 1},
  };
  for (const auto& c : cases) {
    DirectorVO d;
    d.status = c.status;
    d.status_time = c.statusTime;
    ScenaristVO s;
    s.status = c.status;
    s.status_time = c.statusTime;
    SearcherVO r;
    r.status = c.status;
    r.status_time = c.statusTime;
    ActorVO a;
    a.status = c.status;
    a.status_time = c.statusTime;
    EXPECT_EQ(DirectoryUtil::getStatus(d, kNowMs), c.director) << c.status << "/" << c.statusTime;
    EXPECT_EQ(ScenaristUtil::getStatus(s, kNowMs), c.scenarist) << c.status << "/" << c.statusTime;
    EXPECT_EQ(SearcherUtil::getStatus(r, kNowMs), c.scout) << c.status << "/" << c.statusTime;
    // This test sets up no common texts, so the name comes back as its marked key, for example
    // @ui.status_1.
    EXPECT_EQ(SearcherUtil::getStatusName(r, kNowMs), "@ui.status_" + std::to_string(c.scout));
    EXPECT_EQ(ActorUtil::getStatus(a, kNowMs), c.actor) << c.status << "/" << c.statusTime;
  }
}

TEST(StaffUtil, StarsAreTheLargestTalentInTensRoundedUp) {
  // Rounding goes upward for negative values too: the largest of the last row is -15, and -1.5
  // becomes -1.
  struct Case {
    int t1, t2, t3, t4, stars;
  } cases[] = {
      {45, 0, 0, 0, 5}, {0, 50, 0, 0, 5}, {10, 20, 51, 3, 6},
      {0, 0, 0, 0, 0},  {1, 0, 0, 0, 1},  {-15, -20, -30, -40, -1},
  };
  for (const auto& c : cases) {
    SearcherVO s;
    s.talent1 = c.t1;
    s.talent2 = c.t2;
    s.talent3 = c.t3;
    s.talent4 = c.t4;
    EXPECT_EQ(DirectoryUtil::getStar(s), c.stars) << c.t1 << "," << c.t2 << "," << c.t3 << "," << c.t4;
  }
}

TEST(StaffUtil, ProficiencyOnlyForRecruitedStaff) {
  DirectorVO d;
  d.proficiency = 30;
  ScenaristVO s;
  s.proficiency = 40;
  SearcherVO r;
  r.proficiency = 50;
  EXPECT_EQ(DirectoryUtil::getDirectoryProficiency(d), 0);
  EXPECT_EQ(ScenaristUtil::getScenaristProficiency(s), 0);
  EXPECT_EQ(SearcherUtil::getSearcherProficiency(r), 0);
  // A serial number other than 0 marks the record as recruited; until then a proficiency that is
  // set still reads as 0.
  d.director_sn = s.scenarist_sn = r.searcher_sn = 1;
  EXPECT_EQ(DirectoryUtil::getDirectoryProficiency(d), 30);
  EXPECT_EQ(ScenaristUtil::getScenaristProficiency(s), 40);
  EXPECT_EQ(SearcherUtil::getSearcherProficiency(r), 50);
}

TEST(StaffUtil, TopScoutHasTheLargerTalentSumAndEqualsGoToTheSecond) {
  auto scout = [](int sn, int t1, int t2) {
    SearcherVO s;
    s.searcher_sn = sn;
    s.talent1 = t1;
    s.talent2 = t2;
    return make(s);
  };
  // The sums are 200, 200 and 201, so c wins from either side by one point, and a tie returns the
  // second argument.
  const auto a = scout(1, 100, 100), b = scout(2, 150, 50), c = scout(3, 201, 0);
  EXPECT_EQ(SearcherUtil::top(a, b), b);
  EXPECT_EQ(SearcherUtil::top(c, a), c);
  EXPECT_EQ(SearcherUtil::top(a, c), c);
  EXPECT_EQ(SearcherUtil::top(nullptr, a), a);
  EXPECT_EQ(SearcherUtil::top(a, nullptr), a);
}
