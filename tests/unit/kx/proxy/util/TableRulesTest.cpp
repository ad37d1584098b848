/*
 * Tests the rules that combine a player's record with rows of the game tables. Most tests pass
 * small maps built on the spot, which keeps them independent of shared state. The last one calls
 * the forms without a map, which read the store in AppUtil::db, first with no store and then with
 * one filled from raw values.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "kx/proxy/util/ActorUtil.h"
#include "kx/proxy/util/FilmUtil.h"
#include "kx/proxy/util/ItemsUtil.h"
#include "kx/proxy/util/NewsUtil.h"
#include "kx/proxy/util/QuestUtil.h"
#include "kx/proxy/vo/ActorDB.h"
#include "kx/util/DBUtil.h"
#include "support/CommonTexts.h"
#include "support/Values.h"

namespace {

// Takes at most four pairs, since s has four places; slots not given stay at type 0 and value 0.
ActorTalentDB talentRow(int id, std::initializer_list<std::pair<int, double>> slots) {
  ActorTalentDB t;
  t.talent_id = id;
  std::pair<int, double> s[4] = {};
  int i = 0;
  for (const auto& slot : slots) s[i++] = slot;
  t.add_1_type = s[0].first, t.add_1_value = s[0].second;
  t.add_2_type = s[1].first, t.add_2_value = s[1].second;
  t.add_3_type = s[2].first, t.add_3_value = s[2].second;
  t.add_4_type = s[3].first, t.add_4_value = s[3].second;
  return t;
}

// Row 9 has talent_id 90, so a lookup that went by the map key would find it under the wrong
// number. Row 3 holds kind 1 twice, which separates taking the largest from adding up.
const std::map<int, ActorTalentDB>& talents() {
  static const std::map<int, ActorTalentDB> t{
      {3, talentRow(3, {{1, 1.0}, {1, 2.0}, {12, 1.0}})},
      {7, talentRow(7, {{2, 3.0}, {1, 1.5}})},
      {8, talentRow(8, {{4, 0.5}})},
      {9, talentRow(90, {{3, 1.0}})},  // filed under a key other than its id
  };
  return t;
}

ActorVO actorWith(const char* talent) {
  ActorVO a;
  a.actor_sn = 1;
  a.talent = talent;
  a.talent1 = 100;
  a.talent4 = 30;
  a.proficiency1 = 30;
  return a;
}

}  // namespace

TEST(TableRules, TalentBonusIsTheLargestOfItsKindCutToAnInteger) {
  // For "3,7" and kind 1 the candidates are 1.0, 2.0 and 1.5, so the bonus is 2; for kind 2 it is
  // the 3.0 of row 7. A missing row such as 5 is passed over and the rest of the list still
  // counts.
  struct Case {
    const char* talent;
    int kind, bonus;
  } cases[] = {
      {"", 1, 0},    {"3", 1, 2},   {"3", 12, 1},  {"3", 2, 0},  {"5", 1, 0},  // no such row
      {"8", 4, 0},                                                             // 0.5 counts as none
      {"3,7", 1, 2}, {"3,7", 2, 3}, {"5,7", 2, 3}, {"90", 3, 1}, {"abc", 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ActorUtil::talent_add(actorWith(c.talent), c.kind, talents()), c.bonus) << c.talent << " kind " << c.kind;
  EXPECT_EQ(ActorUtil::actorTalent(9, talents()), nullptr);
  ASSERT_NE(ActorUtil::actorTalent(90, talents()), nullptr);
  EXPECT_EQ(ActorUtil::actorTalent(90, talents())->talent_id, 90);
}

TEST(TableRules, TalentsAndProficienciesWithTheirBonus) {
  const ActorVO a = actorWith("3");
  // The bonus is a factor on top: 100 with bonus 2 gives 100 * (1 + 2) = 300. Talent 4 has no
  // bonus in row 3 and stays 30, and number 5 names no talent.
  EXPECT_EQ(ActorUtil::get_talent(a, 1, talents()), 300);
  EXPECT_EQ(ActorUtil::get_talent(a, 4, talents()), 30);
  EXPECT_EQ(ActorUtil::get_talent(a, 5, talents()), 0);
  // Proficiency 1 takes its bonus from kind 12, which is 1 in row 3, so 30 doubles to 60.
  EXPECT_DOUBLE_EQ(ActorUtil::getProficiency1(a, talents()), 60);
  EXPECT_DOUBLE_EQ(ActorUtil::getProficiency2(a, talents()), 0);

  ActorVO notOwned = a;
  notOwned.actor_sn = 0;
  EXPECT_DOUBLE_EQ(ActorUtil::getProficiency1(notOwned, talents()), 0);

  ActorVO huge = a;
  // Three times this value is 6,000,000,000, which does not fit in 32 bits.
  huge.talent1 = 2'000'000'000;
  EXPECT_EQ(ActorUtil::get_talent(huge, 1, talents()), 2147483647);  // saturates, never wraps
}

TEST(TableRules, ActorStarsOfATableRow) {
  ActorDB row;
  row.talent1 = row.talent2 = row.talent3 = row.talent4 = 2300;
  row.growth = 3.1;
  EXPECT_EQ(ActorUtil::getActorStar(row), 3);
}

TEST(TableRules, FilmNamesAndGrades) {
  std::map<int, FilmTypeDB> types{{1, {1, "文艺", 0}}, {2, {2, "动作", 3}}};
  std::map<int, FilmThemeDB> themes{{5, {5, "爱情", 0}}};
  // The set is found by its type and theme, not by the map key 1. Swapping the two numbers finds
  // no set, and the grade falls back to C.
  std::map<int, std::shared_ptr<FilmSetDB>> sets{{1, std::make_shared<FilmSetDB>(FilmSetDB{2, 5, 0, "A"})}};
  EXPECT_EQ(FilmUtil::getFilmType(2, types), "动作");
  EXPECT_EQ(FilmUtil::getFilmType(3, types), "");
  EXPECT_EQ(FilmUtil::getFilmTheme(5, themes), "爱情");
  EXPECT_EQ(FilmUtil::getFilmTheme(1, themes), "");
  EXPECT_EQ(FilmUtil::getFilmGroup(2, 5, sets), "A");
  EXPECT_EQ(FilmUtil::getFilmGroup(5, 2, sets), "C");
}

TEST(TableRules, ItemRowsAndNewsPlaceholders) {
  ItemDB book;
  book.item_id = 501;
  book.item_name = "书";
  std::map<int, ItemDB> items{{501, book}};
  ItemVO owned;
  owned.item_id = 501;
  ASSERT_NE(ItemsUtil::getItems(owned, items), nullptr);
  EXPECT_EQ(ItemsUtil::getItems(owned, items)->item_name, "书");
  owned.item_id = 502;
  EXPECT_EQ(ItemsUtil::getItems(owned, items), nullptr);

  std::map<int, CityDB> cities{{3, {3, "九龙", ""}}};
  std::map<int, FilmTypeDB> types{{1, {1, "文艺", 0}}};
  // Kind 2 looks up a city and kind 4 a film type. The last two rows use ids that exist in one of
  // the maps, so their empty text comes from the kind.
  struct Case {
    int kind, value;
    const char* text;
  } cases[] = {{2, 3, "九龙"}, {2, 4, ""}, {4, 1, "文艺"}, {4, 3, ""}, {1, 3, ""}, {3, 1, ""}};
  for (const auto& c : cases) EXPECT_EQ(NewsUtil::param(c.kind, c.value, cities, types), c.text) << c.kind;
}

using QuestTexts = kxtest::WithCommonTexts;

TEST_F(QuestTexts, RunningQuestAtItsGoalShowsAsDone) {
  QuestDB row;
  row.quest_id = 120101;
  row.condition_need = 5;
  std::map<int, QuestDB> quests{{120101, row}};
  // Reaching condition_need changes the text for status 1: 5 of 5 reads as done and 4 of 5 as
  // running. Status 0 stays not accepted even at 5.
  struct Case {
    int id, status, finish;
    const char* text;
  } cases[] = {
      {120101, 1, 5, "已完成"}, {120101, 1, 4, "进行中"}, {120101, 0, 5, "未接受"},
      {120101, 2, 5, "已完成"}, {999, 1, 5, "进行中"},  // no row: its own status
  };
  for (const auto& c : cases) {
    QuestVO q;
    q.quest_id = c.id;
    q.status = c.status;
    q.condition_finish = c.finish;
    EXPECT_EQ(QuestUtil::status(q, quests), c.text) << c.id << "/" << c.status << "/" << c.finish;
  }
}

namespace {
struct StoreTables : kxtest::WithCommonTexts {
  void TearDown() override {
    // AppUtil::db outlives the test, so a store left behind would feed later tests.
    AppUtil::db.reset();
    WithCommonTexts::TearDown();
  }
};
}  // namespace

TEST_F(StoreTables, RulesReadTheTableStoreAndAnEmptyOneWhenThereIsNone) {
  using kxtest::obj;
  ActorVO actor = actorWith("3");
  QuestVO q;
  q.quest_id = 120101;
  q.status = 1;
  q.condition_finish = 2;
  ItemVO owned;
  owned.item_id = 501;

  // No store yet: nothing found, nothing fails.
  EXPECT_EQ(ActorUtil::talent_add(actor, 1), 0);
  EXPECT_EQ(FilmUtil::getFilmGroup(1, 1), "C");
  EXPECT_EQ(QuestUtil::status(q), "进行中");
  EXPECT_EQ(ItemsUtil::getItems(owned), nullptr);

  // Row keys arrive as text and become the integer keys of the tables. The actor, quest and item
  // above are reused unchanged, so the different answers below come from the store alone.
  AppUtil::db = DBUtil::fromRaw({
      {"actor_talent", obj({{"3", obj({{"talent_id", 3}, {"add_1_type", 1}, {"add_1_value", 2}})}})},
      {"film_type", obj({{"1", obj({{"film_type", 1}, {"type_name", "文艺"}})}})},
      {"film_theme", obj({{"2", obj({{"film_theme", 2}, {"theme_name", "爱情"}})}})},
      {"film_set", obj({{"1", obj({{"film_type", 1}, {"film_theme", 2}, {"set_ratings", "S"}})}})},
      {"quest", obj({{"120101", obj({{"quest_id", 120101}, {"condition_need", 2}})}})},
      {"item", obj({{"501", obj({{"item_id", 501}, {"item_name", "书"}})}})},
      {"city", obj({{"4", obj({{"city_id", 4}, {"city_name", "九龙"}})}})},
  });
  EXPECT_EQ(ActorUtil::talent_add(actor, 1), 2);
  EXPECT_EQ(ActorUtil::get_talent(actor, 1), 300);
  EXPECT_NE(ActorUtil::actorTalent(3), nullptr);
  // The stored row has no slot of kind 12, so 30 gets no bonus.
  EXPECT_DOUBLE_EQ(ActorUtil::getProficiency1(actor), 30);
  EXPECT_EQ(FilmUtil::getFilmType(1), "文艺");
  EXPECT_EQ(FilmUtil::getFilmTheme(2), "爱情");
  EXPECT_EQ(FilmUtil::getFilmGroup(1, 2), "S");
  EXPECT_EQ(QuestUtil::status(q), "已完成");
  ASSERT_NE(ItemsUtil::getItems(owned), nullptr);
  EXPECT_EQ(ItemsUtil::getItems(owned)->item_name, "书");
  EXPECT_EQ(NewsUtil::param(2, 4), "九龙");
  EXPECT_EQ(NewsUtil::param(4, 1), "文艺");
}
