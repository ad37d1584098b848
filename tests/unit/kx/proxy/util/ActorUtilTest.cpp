/*
 * Checks the rules that turn a stored actor record into what the player sees: current stamina,
 * working state, experience for the next level, completion and stars. The time rules take the
 * current time in milliseconds as an argument, while the record holds seconds, so the cases need
 * no clock.
 */
#include <gtest/gtest.h>

#include "kx/proxy/util/ActorUtil.h"

namespace {
constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kUpdateSec = 1'700'000'000;
constexpr std::int64_t kUpdateMs = kUpdateSec * 1000;
}  // namespace

TEST(ActorUtil, StaminaRegeneratesAPointPerTenMinutesUpToItsMaximum) {
  ActorVO a;
  a.hp = 80;
  a.level = 5;
  a.hp_update_time = kUpdateSec;
  // Only full ten-minute steps count: 25 minutes add 2 points, and one millisecond short of ten
  // adds none. Six hours would give 80 + 36 = 116, cut to the maximum of 110. A time before the
  // last update counts backwards, 5 - 6 = -1, and is raised to 0.
  struct Case {
    int hp;
    std::int64_t afterMs;
    int stamina;
  } cases[] = {
      {80, 0, 80}, {80, 25 * kMinute, 82}, {80, kMinute * 60 * 6, 110}, {80, 10 * kMinute - 1, 80}, {120, 0, 110},
      {-30, 0, 0}, {-30, 20 * kMinute, 0}, {5, -60 * kMinute, 0},
  };
  for (const auto& c : cases) {
    a.hp = c.hp;
    EXPECT_EQ(ActorUtil::getHP(a, kUpdateMs + c.afterMs), c.stamina) << c.hp << " after " << c.afterMs;
  }
  EXPECT_EQ(ActorUtil::getMaxHP(a), 110);
}

TEST(ActorUtil, WorkingOnlyWithAnEndTimeAheadOnTheDeviceClock) {
  // State 2 needs both a stored status of 2 and an end time strictly ahead; at the very second of
  // the end the actor is idle again.
  struct Case {
    int status, statusTime;
    int state;
  } cases[] = {
      {1, static_cast<int>(kUpdateSec) + 60, 1}, {2, 0, 1},
      {2, static_cast<int>(kUpdateSec) + 60, 2}, {2, static_cast<int>(kUpdateSec), 1},
      {2, static_cast<int>(kUpdateSec) - 60, 1},
  };
  for (const auto& c : cases) {
    ActorVO a;
    a.status = c.status;
    a.status_time = c.statusTime;
    EXPECT_EQ(ActorUtil::getStatus(a, kUpdateMs), c.state) << c.status << "/" << c.statusTime;
    EXPECT_EQ(ActorUtil::getActorStatus(a, kUpdateMs), "@ui.status_" + std::to_string(c.state));
  }
}

TEST(ActorUtil, UpgradeExperienceByLevel) {
  struct Case {
    int sn, level;
    // An actor_sn of 0 gives 0 at a level where a numbered actor needs 13800.
    double exp;
  } cases[] = {{1, 0, 100}, {1, 1, 210}, {1, 2, 440}, {1, 10, 13800}, {0, 10, 0}};
  for (const auto& c : cases) {
    ActorVO a;
    a.actor_sn = c.sn;
    a.level = c.level;
    EXPECT_DOUBLE_EQ(ActorUtil::getUpgradeExp(a), c.exp) << c.level;
  }
}

TEST(ActorUtil, CompletionGrowsWithLevelAndGrowth) {
  struct Case {
    int init, talent, added, level;
    // In the first case 50 + 5 leaves 14 to come from talent, level and growth, a share that
    // vanishes at level 0. In the last, 30 - 30 is zero, so the base 30 is shown.
    double growth, completion;
  } cases[] = {
      {50, 40, 5, 10, 2, 69},  {50, 40, 5, 0, 2, 55},  // level 0: base plus added
      {50, 40, 0, 0, 0, 50},   {0, 0, 0, 7, 1.5, 0},   // a zero value shows the base completion
      {30, 90, -30, 0, 0, 30},
  };
  for (const auto& c : cases) {
    ActorVO a;
    a.completion3_init = c.init;
    a.talent3 = c.talent;
    a.completion3_add = c.added;
    a.level = c.level;
    a.growth = c.growth;
    EXPECT_DOUBLE_EQ(ActorUtil::getcompletion3(a), c.completion) << c.init << "/" << c.level;
    // The fields behind completion1 are untouched, so it must stay 0.
    EXPECT_DOUBLE_EQ(ActorUtil::getcompletion1(a), 0);
  }
}

TEST(ActorUtil, ActorStarsAreTheLowerOfTalentAndGrowthBands) {
  struct Case {
    int talent;
    double growth;
    // Talent 2300 would allow 3 stars, but growth 0 allows 1, so the result is 1. Talent above
    // 5000 falls outside the bands and gives 0, not the top rating.
    int stars;
  } cases[] = {
      {1200, 1.5, 1}, {2300, 3.1, 3},  {2300, 0, 1},   {0, 2.5, 1},    {5001, 2.5, 0}, {5000, 3.95, 9},
      {5000, 9.5, 9}, {1201, 1.41, 2}, {4500, 3.9, 8}, {3400, 1.8, 3}, {2601, 2.0, 4},
  };
  for (const auto& c : cases) {
    ActorVO a;
    a.talent1 = a.talent2 = a.talent3 = a.talent4 = c.talent;
    a.growth = c.growth;
    EXPECT_EQ(ActorUtil::getActorStar(a), c.stars) << c.talent << "/" << c.growth;
  }
}
