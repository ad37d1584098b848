/*
 * Checks how raw tables, keyed by ids written as text, turn into typed maps. A table is converted
 * on first access, and the typed accessor and getDictionary then hand out that one map. The tests
 * build a small database in memory with fromRaw and pass it the fixture's log callback, so they
 * can tell input that is quietly tolerated from input that is reported.
 */
#include <gtest/gtest.h>

#include "kx/util/DBUtil.h"
#include "support/Values.h"

namespace {

using kxtest::obj;

struct Fixture : ::testing::Test {
  std::vector<std::string> logged;
  // The callback captures the fixture, so the database holding it must not outlive the test. Here
  // it is a local of each test body.
  DBUtil::Log log() {
    return [this](std::string_view line) { logged.emplace_back(line); };
  }
};

using DBUtilRaw = Fixture;

TEST_F(DBUtilRaw, ConvertsOnceAndHandsOutTheSameMap) {
  auto db =
      DBUtil::fromRaw({{"quest", obj({{"120100", obj({{"quest_id", 120100}, {"quest_name", "初试啼声"}})}})}}, log());
  EXPECT_EQ(db->conversions(), 0u);  // nothing converted on opening
  const DBMap<QuestDB>& first = db->quest();
  const DBMap<QuestDB>& second = db->quest();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(db->conversions(), 1u);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first.at(120100).quest_name, "初试啼声");
  EXPECT_EQ(db->getDictionary("quest")->as<QuestDB>(), &first);
  // Asking for the wrong row type gives null and does not trigger another conversion.
  EXPECT_EQ(db->getDictionary("quest")->as<ActorDB>(), nullptr);
  EXPECT_EQ(db->conversions(), 1u);
}

TEST_F(DBUtilRaw, UnknownNamesAndMissingTables) {
  auto db = DBUtil::fromRaw({{"actor_image", obj({{"1", obj({{"actor_id", 1}})}})}}, log());
  EXPECT_EQ(db->getDictionary("actor_image"), nullptr);
  EXPECT_TRUE(db->actor().empty());  // a table missing from the archive is empty
  EXPECT_TRUE(db->street_building_image().empty());
  EXPECT_TRUE(logged.empty());
}

TEST_F(DBUtilRaw, RowsInAscendingNumericId) {
  // Sorted as text these ids would come out as 1, 10, 2, so the expected 1, 2, 10 proves that the
  // keys are compared as numbers.
  rt::Value rows = obj({{"10", obj({{"city_id", 10}})}, {"2", obj({{"city_id", 2}})}, {"1", obj({{"city_id", 1}})}});
  auto db = DBUtil::fromRaw({{"city", rows}}, log());
  std::vector<std::int32_t> order;
  for (const auto& [id, city] : db->city()) order.push_back(city.city_id);
  EXPECT_EQ(order, (std::vector<std::int32_t>{1, 2, 10}));
}

TEST_F(DBUtilRaw, ExtraAndMissingColumns) {
  auto db = DBUtil::fromRaw(
      {{"actor", obj({{"7", obj({{"actor_id", 7}, {"growth", 1.45}, {"talent1", 2.7}, {"fan_club", "x"}})}})}}, log());
  const ActorDB& a = db->actor().at(7);
  EXPECT_DOUBLE_EQ(a.growth, 1.45);
  // A fraction in an integer column is cut, not rounded: 2.7 becomes 2. The unknown fan_club
  // column is ignored without harm to the row.
  EXPECT_EQ(a.talent1, 2);
  EXPECT_EQ(a.talent2, 0);
  EXPECT_EQ(a.actor_name, "");
}

TEST_F(DBUtilRaw, WrongShapesAreSkippedAndLogged) {
  rt::Value street = obj({{"101", obj({{"street_id", 101}, {"street_name", "中环"}})},
                          {"102", 5},                                // a row that is no map
                          {"abc", obj({{"street_id", 103}})},        // an id that is no number
                          {"07", obj({{"street_id", 7}})},           // not the written form of a number
                          {"201", obj({{"street_id", obj({})}})}});  // a column of the wrong type
  auto db = DBUtil::fromRaw({{"street", street}, {"city", "not a map"}}, log());
  EXPECT_EQ(logged.size(), 1u);  // the city table, when opened
  EXPECT_TRUE(db->city().empty());
  const DBMap<StreetDB>& s = db->street();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s.at(101).street_name, "中环");
  EXPECT_EQ(s.at(201).street_id, 0);
  // Opening logged one line and the two accesses since then added one more between them, although
  // three street rows were dropped.
  EXPECT_EQ(logged.size(), 2u);
}

}  // namespace
