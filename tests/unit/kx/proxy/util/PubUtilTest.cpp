/*
 * Checks the rules for finding and hiring actors: which ones are offered, which items a hire needs
 * and whether the bag holds them, the place name shown, and the record made from a table row. Most
 * tests draw on small in-memory tables that leave out some rows on purpose, so that an id without
 * its row is tried as well. Such an id is skipped or gives an empty text; it must not stop the
 * call.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "kx/proxy/util/PubUtil.h"

namespace {

ActorDB epic(int id, int stage, int street, double growth) {
  ActorDB a;
  a.actor_id = id;
  a.actor_stage = stage;
  a.street_id = street;
  a.growth = growth;
  return a;
}

struct Tables {
  std::map<std::int32_t, ActorDB> actors;
  std::map<std::int32_t, StreetDB> streets;
  std::map<std::int32_t, CityDB> cities;
  std::map<std::int32_t, ItemDB> items;

  Tables() {
    // The first element names std::tuple so that the list's element type can be deduced; the
    // braces after it are then converted to that type.
    for (auto [id, city, name] : {std::tuple{101, 1, "中环"}, {102, 1, "跑马地"}, {201, 2, "铜锣湾"}}) {
      StreetDB s;
      s.street_id = id;
      s.city_id = city;
      s.street_name = name;
      streets[id] = s;
    }
    CityDB c;
    c.city_id = 1;
    c.city_name = "香港仔";
    cities[1] = c;
    // The only item row, so item 1003 in the tests below has no name to find.
    ItemDB i;
    i.item_id = 1001;
    i.item_name = "玫瑰花束";
    items[1001] = i;
  }
};

std::vector<int> ids(const std::vector<ActorDB>& list) {
  std::vector<int> out;
  out.reserve(list.size());
  for (const ActorDB& a : list) out.push_back(a.actor_id);
  return out;
}

std::shared_ptr<ItemVO> bagEntry(int itemId, int quantity) {
  auto i = std::make_shared<ItemVO>();
  i->item_id = itemId;
  i->quantity = quantity;
  return i;
}

TEST(PubUtil, TheEpicListSkipsIdsWithoutARowAndActorsAlreadyOwned) {
  Tables t;
  for (int id : {1016, 1017, 1018}) t.actors[id] = epic(id, 6, 101, 1.5);
  auto owned = std::make_shared<ActorVO>();
  owned->actor_id = 1017;
  // 4242 has no row and 1017 is owned. The rest keep the order of the id list, not that of the
  // table, which is sorted by id.
  EXPECT_EQ(ids(PubUtil::epicList({1018, 4242, 1017, 1016}, t.actors, {owned})), (std::vector<int>{1018, 1016}));
}

TEST(PubUtil, CandidatesOfAStageInTheCityByGrowthHighestFirst) {
  Tables t;
  // Growth has to be compared as a number: as text, 9.5 would come before 12 and 10.3. Actors 4, 5
  // and 6 have the highest growth, so a missing filter would put one of them on top.
  const std::vector<ActorDB> list = {epic(1, 6, 101, 9.5), epic(2, 6, 102, 12), epic(3, 6, 101, 10.3),
                                     epic(4, 6, 201, 20),  epic(5, 7, 101, 30), epic(6, 6, 999, 40),
                                     epic(7, 6, 102, 10.3)};
  EXPECT_EQ(ids(PubUtil::candidates(list, 6, 1, t.streets)), (std::vector<int>{2, 3, 7, 1}))
      << "another city, another stage and an unknown street are left out; equals keep the list's order";
  EXPECT_TRUE(PubUtil::candidates(list, 8, 1, t.streets).empty());
}

TEST(PubUtil, NeedsAreThePairsBeforeTheLastSemicolon) {
  Tables t;
  // Each piece is an item id and a quantity. The semicolon ends a pair rather than separating two,
  // so the text must close with one or its last pair is lost.
  const auto two = PubUtil::needs("1001,2;1003,1;", t.items);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].itemId, 1001);
  EXPECT_EQ(two[0].quantity, 2);
  EXPECT_EQ(two[0].name, "玫瑰花束");
  EXPECT_EQ(two[1].itemId, 1003);
  // The need is still listed with its id and quantity; only the name stays empty.
  EXPECT_EQ(two[1].name, "") << "an item without its row";
  EXPECT_EQ(PubUtil::needs("1001,2;1003,1").size(), 1u) << "the piece after the last ; is ignored";
  EXPECT_TRUE(PubUtil::needs("").empty());
}

TEST(PubUtil, ANeedIsHeldByOneBagEntryOfEnoughQuantity) {
  const PubUtil::Need three{1001, 3, {}};
  EXPECT_FALSE(PubUtil::held({bagEntry(1001, 2)}, three));
  // The two entries hold 4 in total, but neither reaches 3 alone.
  EXPECT_FALSE(PubUtil::held({bagEntry(1001, 2), bagEntry(1001, 2)}, three)) << "entries are not added together";
  EXPECT_TRUE(PubUtil::held({bagEntry(1002, 9), bagEntry(1001, 3)}, three));
  // An empty slot in the bag is passed over without being read.
  EXPECT_FALSE(PubUtil::held({nullptr}, three));
}

TEST(PubUtil, ThePlaceNamesCityStreetAndTheStagesPlace) {
  Tables t;
  EXPECT_EQ(PubUtil::place(epic(1, 9, 101, 1), t.streets, t.cities, "夜总会"), "香港仔-中环-夜总会");
  // A missing street empties the whole text, rather than leaving a gap between the dashes.
  EXPECT_EQ(PubUtil::place(epic(1, 9, 999, 1), t.streets, t.cities, "夜总会"), "") << "a street without its row";
}

TEST(PubUtil, TheSheetsRecordOfACandidate) {
  ActorDB row = epic(1025, 9, 305, 1.9);
  row.completion3 = 77;
  row.talent2 = 60;
  const ActorVO a = PubUtil::toActorVO(row);
  EXPECT_EQ(a.actor_id, 1025);
  // The table's completion becomes the base value of the record, the part that levels and
  // additions build on.
  EXPECT_EQ(a.completion3_init, 77);
  EXPECT_EQ(a.talent2, 60);
  EXPECT_EQ(a.proficiency3, 0);
  // A candidate is not yet hired, so it has no number of its own and its proficiency starts at 0.
  EXPECT_EQ(a.actor_sn, 0);
}

}  // namespace
