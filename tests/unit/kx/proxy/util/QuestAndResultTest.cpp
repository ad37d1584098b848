/*
 * Runs the quest and work result helpers over small hand-built lists and compares what they pick
 * out. The quest cases turn on id, status and list position. The result cases compare event_time,
 * held in seconds, with a clock passed in as milliseconds.
 */
#include <gtest/gtest.h>

#include "kx/proxy/util/QuestUtil.h"
#include "kx/proxy/util/WorkResultUtil.h"
#include "support/Values.h"

using kxtest::make;

namespace {
std::shared_ptr<QuestVO> quest(int id, int status) {
  QuestVO q;
  q.quest_id = id;
  q.status = status;
  return make(q);
}
}  // namespace

TEST(QuestUtil, GuideRunsWhileATutorialQuestIsNotSubmitted) {
  // The second row holds the near misses: 120100 is in range but has status 2, while 120099 and
  // 120110 lie just outside and 220101 far above. At the ends of the range, 120100 with status 0
  // and 120109 with status 1 each turn the guide on.
  struct Case {
    VOList<QuestVO> quests;
    bool guide;
  } cases[] = {
      {{quest(120109, 1)}, true},
      {{quest(120100, 2), quest(120099, 0), quest(120110, 1), quest(220101, 0)}, false},
      {{quest(120100, 0)}, true},
      {{}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(QuestUtil::newGuide(c.quests), c.guide);
}

TEST(QuestUtil, CurrentQuestIsTheFirstOpenOneBelowTheSideQuests) {
  // List order decides, not the smallest id: 120105 stands before 120101 and wins. With no match
  // the result is 0.
  struct Case {
    VOList<QuestVO> quests;
    int current;
  } cases[] = {
      {{quest(220101, 0), quest(120103, 1)}, 120103},
      {{quest(120100, 2), quest(120105, 0), quest(120101, 1)}, 120105},
      {{quest(120100, 2), quest(230000, 1)}, 0},
      {{}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(QuestUtil::currentQuest(c.quests), c.current);
}

namespace {
using kxtest::kNowSec;
std::shared_ptr<ResultVO> result(int sn, int time) {
  ResultVO r;
  r.result_sn = sn;
  r.event_time = time;
  return make(r);
}
std::vector<int> serials(const VOList<ResultVO>& list) {
  std::vector<int> out;
  for (const auto& r : list) out.push_back(r->result_sn);
  return out;
}
}  // namespace

TEST(WorkResultUtil, DueResultsNewestFirst) {
  const VOList<ResultVO> input{result(1, kNowSec - 10), result(2, kNowSec), result(3, kNowSec + 10)};
  // Half a second into the current second still counts the current second only.
  const auto shown = WorkResultUtil::getResultArr(input, std::int64_t{kNowSec} * 1000 + 500);
  EXPECT_EQ(serials(shown), (std::vector<int>{2, 1}));
  EXPECT_EQ(serials(input), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(shown[0], input[1]);  // the model's own records, not copies
}

TEST(WorkResultUtil, CutToTheLatestTwentyWithTiesInListOrder) {
  VOList<ResultVO> input;
  // Serials 25 down to 6 are kept; serial 100 lies in the future and must not use up one of the
  // twenty places.
  for (int i = 1; i <= 25; ++i) input.push_back(result(i, kNowSec - 100 + i));  // oldest first
  input.push_back(result(100, kNowSec + 1));                                    // not yet due
  const auto shown = WorkResultUtil::getResultArr(input, std::int64_t{kNowSec} * 1000);
  std::vector<int> latest;
  for (int i = 25; i > 5; --i) latest.push_back(i);
  EXPECT_EQ(serials(shown), latest);

  const VOList<ResultVO> ties{result(7, kNowSec - 5), result(8, kNowSec - 9), result(9, kNowSec - 5)};
  EXPECT_EQ(serials(WorkResultUtil::getResultArr(ties, std::int64_t{kNowSec} * 1000)), (std::vector<int>{7, 9, 8}));
}
