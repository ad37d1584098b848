/*
 * Checks the arithmetic and the choices behind sending an actor to work: gains per repetition, the
 * highest count, reading a count from text, level needs and the default actor. Helpers build
 * minimal jobs, level tables and actors, which the tests pass in directly, together with a fixed
 * time where one is needed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "kx/proxy/util/WorkUtil.h"
#include "support/Values.h"

using kxtest::kNowMs;
using kxtest::kNowSec;

namespace {

WorkDB job(int type, int needHp, int awardParam) {
  WorkDB w;
  w.work_id = 1;
  w.work_type = type;
  w.need_hp = needHp;
  w.award_param = awardParam;
  return w;
}

std::map<std::int32_t, LevelParamDB> levels(std::initializer_list<std::pair<int, double>> rows) {
  std::map<std::int32_t, LevelParamDB> out;
  for (auto [level, param] : rows) {
    LevelParamDB r;
    r.level = level;
    r.param = param;
    out[level] = r;
  }
  return out;
}

std::shared_ptr<ActorVO> actor(int sn, int level, bool idle) {
  auto a = std::make_shared<ActorVO>();
  a->actor_sn = sn;
  a->level = level;
  // A busy actor needs an end time ahead of the test clock, since one already reached would count
  // as idle.
  a->status = idle ? 1 : 2;
  a->status_time = idle ? 0 : kNowSec + 600;
  return a;
}

TEST(WorkUtil, GainsPerRepetitionFromTheLevelParamAndTheJob) {
  const auto table = levels({{1, 1.0}, {2, 1.05}, {5, 0.0}});
  // Level 1, param 1, award_param 1: X = 100.
  EXPECT_EQ(WorkUtil::gains(1, job(1, 5, 1), table), (WorkUtil::Gains{10, 10, 5}));
  // X = (80 + 80 + 50) / 1.05 / 4 = 50: experience ceil(0.25) * 10, money ceil(0.125) * 10.
  EXPECT_EQ(WorkUtil::gains(2, job(2, 5, 4), table), (WorkUtil::Gains{10, 10, 8}));
  // Proficiency goes by the job type: 5, 8 and 12 for types 1, 2 and 3 in these cases, and 0 for
  // type 4.
  EXPECT_EQ(WorkUtil::gains(1, job(3, 5, 1), table).proficiency, 12);
  EXPECT_EQ(WorkUtil::gains(1, job(4, 5, 1), table).proficiency, 0) << "no such job level";
}

TEST(WorkUtil, ADivisorOfZeroOrAMissingLevelRowGainsNothing) {
  // Experience and money divide by param and award_param, so a 0 in either, or no row to read
  // param from, must give 0 instead of a division by zero. Proficiency uses neither and stays 5.
  const auto table = levels({{1, 1.0}, {5, 0.0}});
  const struct {
    int level;
    int awardParam;
    const char* why;
  } cases[] = {{1, 0, "award_param 0"}, {5, 4, "param 0"}, {7, 4, "no level row"}};
  for (const auto& c : cases) {
    const WorkUtil::Gains g = WorkUtil::gains(c.level, job(1, 5, c.awardParam), table);
    EXPECT_EQ(g.exp, 0) << c.why;
    EXPECT_EQ(g.money, 0) << c.why;
    EXPECT_EQ(g.proficiency, 5) << c.why;
  }
}

TEST(WorkUtil, MaximumRepetitionsByStamina) {
  EXPECT_EQ(WorkUtil::maxCount(7, 2), 3);
  EXPECT_EQ(WorkUtil::maxCount(1, 2), 0) << "stamina below need_hp";
  EXPECT_EQ(WorkUtil::maxCount(7, 0), 0) << "need_hp 0";
  EXPECT_EQ(WorkUtil::maxCount(0, 2), 0);
}

TEST(WorkUtil, TheCountIsTheIntegerAtTheStartOfTheText) {
  const struct {
    const char* text;
    int count;
  } cases[] = {{"3", 3},
               {"12abc", 12},
               {"abc", 0},
               {"", 0},
               {" 4", 4},
               {"-5", -5},
               {"+6", 6},
               {"2147483647", INT_MAX},
               {"99999999999999", INT_MAX},
               {"-99999999999999", INT_MIN}};
  for (const auto& c : cases) EXPECT_EQ(WorkUtil::readCount(c.text), c.count) << '"' << c.text << '"';
}

TEST(WorkUtil, LevelNeedsOfTheJobLevels) {
  EXPECT_TRUE(WorkUtil::levelAllowed(1, 1));
  // The first number is the job level, the second the actor's: job level 2 opens at 10 and level 3
  // at 30.
  EXPECT_FALSE(WorkUtil::levelAllowed(2, 9));
  EXPECT_TRUE(WorkUtil::levelAllowed(2, 10));
  EXPECT_FALSE(WorkUtil::levelAllowed(3, 29));
  EXPECT_TRUE(WorkUtil::levelAllowed(3, 30));
}

TEST(WorkUtil, TheStoredActorIsTheFourthFieldOfItsValue) {
  EXPECT_EQ(WorkUtil::storedValue(7, 42), "7_actor_id_42");
  // The text is split at underscores into 7, actor, id and 42. The fourth piece must be a number
  // as a whole, so 4x is refused here, although readCount would take the 4.
  EXPECT_EQ(WorkUtil::storedActor("7_actor_id_42"), 42);
  EXPECT_EQ(WorkUtil::storedActor("7_actor_id_"), std::nullopt);
  EXPECT_EQ(WorkUtil::storedActor("7_actor_id_4x"), std::nullopt);
  EXPECT_EQ(WorkUtil::storedActor("rubbish"), std::nullopt);
}

TEST(WorkUtil, TheDefaultActorIsTheStoredIdleOneElseTheIdleOneOfHighestLevel) {
  // Actor 3 has the highest level but is busy, and actors 2 and 4 tie at 10. A stored actor who is
  // idle wins even at a lower level, as actor 1 does.
  const VOList<ActorVO> actors = {actor(1, 9, true), actor(2, 10, true), actor(3, 30, false), actor(4, 10, true)};
  EXPECT_EQ(WorkUtil::defaultActor(actors, std::nullopt, kNowMs)->actor_sn, 2) << "level 10 over 9; first of equals";
  EXPECT_EQ(WorkUtil::defaultActor(actors, 1, kNowMs)->actor_sn, 1);
  EXPECT_EQ(WorkUtil::defaultActor(actors, 3, kNowMs)->actor_sn, 2) << "the stored actor is working";
  EXPECT_EQ(WorkUtil::defaultActor(actors, 99, kNowMs)->actor_sn, 2) << "the stored actor is gone";
  EXPECT_EQ(WorkUtil::defaultActor({actor(3, 30, false)}, std::nullopt, kNowMs), nullptr);
}

}  // namespace
