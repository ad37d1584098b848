/*
 * Checks the scoring rules for scripts and films, the money CDs bring, the completion a script
 * asks for, and the automatic choice of staff. The scoring tests are tables of a score and its
 * result, placed on the band edges. The choice tests build small staff lists, call the picker and
 * look at both the person returned and the order the list is left in, because the picker may sort
 * the caller's list.
 */
#include <gtest/gtest.h>

#include "kx/proxy/util/FilmUtil.h"
#include "support/Values.h"

using kxtest::make;

// Upper ends belong to the lower band: 30 still gives 2 stars and 31 gives 3. Negative scores fall
// into the first band and the last one has no upper end.
TEST(FilmUtil, ScriptStarsAtBothEndsOfEveryBand) {
  struct Case {
    int score, stars;
  } cases[] = {
      {-5, 1},  {10, 1},  {11, 2},  {30, 2},  {31, 3},  {70, 3},  {71, 4},  {110, 4}, {111, 5},  {150, 5},
      {151, 6}, {190, 6}, {191, 7}, {220, 7}, {221, 8}, {250, 8}, {251, 9}, {280, 9}, {281, 10}, {2147483647, 10},
  };
  for (const auto& c : cases) EXPECT_EQ(FilmUtil::getscreenplayStar(c.score), c.stars) << c.score;
}

// The band edges are four times those of the script stars, for example 120 here against 30 there.
// getQuantity has to use the same bands.
TEST(FilmUtil, FilmStarsAtBothEndsOfEveryBand) {
  struct Case {
    int score, stars;
  } cases[] = {
      {-1, 1},  {40, 1},  {41, 2},  {120, 2}, {121, 3}, {280, 3},  {281, 4},  {440, 4},  {441, 5},   {600, 5},
      {601, 6}, {760, 6}, {761, 7}, {880, 7}, {881, 8}, {1000, 8}, {1001, 9}, {1120, 9}, {1121, 10}, {99999, 10},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FilmUtil::getfilmStar(c.score), c.stars) << c.score;
    EXPECT_EQ(FilmUtil::getQuantity(c.score), c.stars) << c.score;
  }
}

TEST(FilmUtil, CdMoneyPerCdByFilmStars) {
  struct Case {
    // The expected prices fit 60 plus 2.5 per star, cut to a whole number: 1 star gives 62, 3
    // stars 67 and 10 stars 85. The product can exceed an int, so it must be worked out in a wider
    // type before it is limited.
    int score, quantity, money;
  } cases[] = {
      {300, 10, 700},  // 4 stars, 70 a CD
      {0, 1, 62},
      {41, 1, 65},
      {121, 1, 67},
      {1120, 1, 82},
      {5000, 1, 85},
      {300, 0, 0},
      {5000, 2147483647, 2147483647},  // saturates instead of wrapping
  };
  for (const auto& c : cases) EXPECT_EQ(FilmUtil::cdMoney(c.score, c.quantity), c.money) << c.score;
}

TEST(FilmUtil, DegreeIsTheCompletionAScriptNeeds) {
  struct Case {
    int score;
    // The result is text, ready to show. Scores of 10 and below, negative ones included, need 1.
    const char* text;
  } cases[] = {
      {10, "1"},
      {-3, "1"},
      {11, "5"},
      {30, "15"},
      {31, "15"},
      {100, "105"},
      {151, "308"},
      {300, "8376"},
      // Too large for an integer: the requirement stays out of reach instead of wrapping.
      {2000000000, "2147483647"},
  };
  for (const auto& c : cases) EXPECT_EQ(FilmUtil::degree(c.score), c.text) << c.score;
}

namespace {
std::shared_ptr<ScenaristVO> scenarist(int sn, int t1, int t2 = 0, int t3 = 0, int t4 = 0) {
  ScenaristVO s;
  s.scenarist_sn = sn;
  s.talent1 = t1;
  s.talent2 = t2;
  s.talent3 = t3;
  s.talent4 = t4;
  return make(s);
}
std::shared_ptr<ActorVO> actor(int sn, int c1, int c2, int c3, int c4) {
  ActorVO a;
  a.actor_sn = sn;
  a.completion1_init = c1;
  a.completion2_init = c2;
  a.completion3_init = c3;
  a.completion4_init = c4;
  return make(a);
}
// Reads one numeric field from each record through a member pointer, so a single helper serves any
// record type. Entries are dereferenced, so none may be null.
template <class T>
std::vector<int> order(const VOList<T>& list, int T::*sn) {
  std::vector<int> out;
  for (const auto& x : list) out.push_back((*x).*sn);
  return out;
}
}  // namespace

TEST(FilmUtil, AutoPeopleSortsByTheFilmsKindUnlessPlainGrade) {
  VOList<ScenaristVO> list{scenarist(1, 9), scenarist(2, 85), scenarist(3, 100), scenarist(4, 85)};
  // Kind 1 compares talent1, where 100 beats the two 85s and the 9. The sort has to be stable to
  // leave 2 ahead of 4.
  EXPECT_EQ(FilmUtil::getFilmAutoPeople(1, "A", list)->scenarist_sn, 3);
  // The caller's list is reordered, best first, ties in their former order.
  EXPECT_EQ(order(list, &ScenaristVO::scenarist_sn), (std::vector<int>{3, 2, 4, 1}));

  VOList<ScenaristVO> kept{scenarist(1, 9), scenarist(2, 100)};
  // Kind 7 has no talent of its own, so nothing is sorted and the first entry is returned,
  // although the second has a talent1 of 100.
  EXPECT_EQ(FilmUtil::getFilmAutoPeople(7, "B", kept)->scenarist_sn, 1);
  EXPECT_EQ(order(kept, &ScenaristVO::scenarist_sn), (std::vector<int>{1, 2}));

  // Grade C ignores the kind and compares the mean of all four talents. By kind 1 alone the first
  // would win with 100. The list is only read, so its order stays.
  VOList<ScenaristVO> plain{scenarist(1, 100, 0, 0, 0), scenarist(2, 30, 30, 30, 30), scenarist(3, 40, 40, 20, 20)};
  EXPECT_EQ(FilmUtil::getFilmAutoPeople(1, "C", plain)->scenarist_sn, 2);  // means 25, 30, 30: the first of equals
  EXPECT_EQ(order(plain, &ScenaristVO::scenarist_sn), (std::vector<int>{1, 2, 3}));

  VOList<ScenaristVO> none;
  EXPECT_EQ(FilmUtil::getFilmAutoPeople(1, "A", none), nullptr);
  VOList<DirectorVO> noDirectors;
  EXPECT_EQ(FilmUtil::getFilmAutoPeople(1, "C", noDirectors), nullptr);
}

TEST(FilmUtil, AutoActorUsesBaseCompletions) {
  VOList<ActorVO> list{actor(1, 90, 90, 10, 90), actor(2, 0, 0, 60, 0), actor(3, 50, 50, 50, 50)};
  // Kind 3 compares completion3: 10, 60 and 50, so actor 2 wins.
  EXPECT_EQ(FilmUtil::getFilmAutoActor(3, "B", list)->actor_sn, 2);
  // A fresh list, since the call above may have reordered the first one. By the mean the actors
  // have 70, 15 and 50, so actor 1 wins.
  VOList<ActorVO> again{actor(1, 90, 90, 10, 90), actor(2, 0, 0, 60, 0), actor(3, 50, 50, 50, 50)};
  EXPECT_EQ(FilmUtil::getFilmAutoActor(3, "C", again)->actor_sn, 1);
}
