// The game's own archive, as the build packs it from data-src/tables: every table has rows, the
// rows refer to each other consistently, and the tutorial finds what its texts name.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "kx/util/DBUtil.h"

namespace {

// The archive is loaded once and shared by all tests of the suite, so a test must leave the tables
// as it found them.
class GameTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::ifstream in(KX_SOURCE_DIR "/data/xml/db.zip", std::ios::binary);
    // The iterators cannot convert to bytes, so the braces pick the range constructor and the
    // whole file is read. A file that cannot be opened gives an empty vector, not an error at this
    // point.
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Any line the database logs counts as a failure, in whichever test is running at that moment.
    // Rows that would merely be skipped elsewhere are therefore not accepted in the shipped data.
    db_ = DBUtil::init(bytes, [](std::string_view line) { ADD_FAILURE() << line; });
  }
  static void TearDownTestSuite() { db_.reset(); }
  static std::unique_ptr<DBUtil> db_;
};
std::unique_ptr<DBUtil> GameTables::db_;

// Returns copies of the matching rows in ascending id order, so front() is the match with the
// lowest id. The tutorial checks rely on that.
template <class T, class F>
std::vector<T> where(const DBMap<T>& table, F keep) {
  std::vector<T> out;
  for (const auto& [id, row] : table)
    if (keep(row)) out.push_back(row);
  return out;
}

// getDictionary gives null for a name it does not know, so the dereference relies on each name
// listed by DB() being known to it.
TEST_F(GameTables, EveryTableHasRows) {
  for (const auto& [name, cls] : DBUtil::DB()) EXPECT_GT(db_->getDictionary(name)->size(), 0u) << name;
}

// The map key comes from the row's name in the raw table and the id column from its contents, so
// only the data makes them agree. A row named 201 with an unusable id column, for example, would
// be stored under 201 with id 0.
TEST_F(GameTables, KeyedTablesAreKeyedByTheirIdColumn) {
  auto keyed = [](const auto& table, auto id) {
    for (const auto& [key, row] : table) EXPECT_EQ(key, id(row));
  };
  keyed(db_->actor(), [](const ActorDB& r) { return r.actor_id; });
  keyed(db_->city(), [](const CityDB& r) { return r.city_id; });
  keyed(db_->origin(), [](const OriginDB& r) { return r.origin_id; });
  keyed(db_->street(), [](const StreetDB& r) { return r.street_id; });
  keyed(db_->item(), [](const ItemDB& r) { return r.item_id; });
  keyed(db_->item_type(), [](const ItemTypeDB& r) { return r.item_type; });
  keyed(db_->search(), [](const SearchDB& r) { return r.search_id; });
  keyed(db_->quest(), [](const QuestDB& r) { return r.quest_id; });
  keyed(db_->news(), [](const NewsDB& r) { return r.news_id; });
  keyed(db_->actor_talent(), [](const ActorTalentDB& r) { return r.talent_id; });
  keyed(db_->level_param(), [](const LevelParamDB& r) { return r.level; });
  keyed(db_->gambling(), [](const GamblingDB& r) { return r.gambling_id; });
}

// Positions here follow from ascending ids, so adding a city, street or job with a lower id than
// the present ones can shift what the tutorial finds.
TEST_F(GameTables, TutorialOrder) {
  std::vector<std::string> cities;
  for (const auto& [id, c] : db_->city()) cities.push_back(c.city_name);
  ASSERT_GE(cities.size(), 3u);
  EXPECT_EQ(cities[1], "新界岛");
  EXPECT_EQ(cities[2], "九龙");
  // The id of the second city in order, the same one as cities[1]. The first street belonging to
  // it is the one checked below.
  const std::int32_t second = std::next(db_->city().begin())->first;
  const auto streets = where(db_->street(), [&](const StreetDB& s) { return s.city_id == second; });
  ASSERT_FALSE(streets.empty());
  EXPECT_EQ(streets.front().street_name, "铜锣湾");
  const auto jobs = where(db_->work(), [](const WorkDB& w) { return w.work_type == 1; });
  ASSERT_FALSE(jobs.empty());
  EXPECT_EQ(jobs.front().work_name, "话剧龙套");
  // Ten consecutive quests, 120100 to 120109, all of type 1. The presence check comes first and is
  // fatal because at() would throw on a gap.
  for (std::int32_t q = 120100; q <= 120109; ++q) {
    ASSERT_TRUE(db_->quest().contains(q)) << q;
    EXPECT_EQ(db_->quest().at(q).quest_type, 1) << q;
  }
  EXPECT_GT(db_->quest().rbegin()->first, 120109);  // ordinary quests follow the tutorial
  // The first film type and theme, which the tutorial picks, are open from the first level.
  EXPECT_EQ(db_->film_type().begin()->second.need_level, 1);
  EXPECT_EQ(db_->film_theme().begin()->second.need_level, 1);
}

TEST_F(GameTables, PlacesAndBuildings) {
  std::set<std::int32_t> cities;
  for (const auto& [id, c] : db_->city()) cities.insert(id);
  for (const auto& [id, s] : db_->street()) {
    EXPECT_TRUE(cities.contains(s.city_id)) << id;
    // id is a structured binding, so its value is copied into street, an ordinary variable that
    // the nested lambda can capture.
    const auto has = [&, street = id](int type) {
      return !where(db_->street_building(), [&](const StreetBuildingDB& b) {
                return b.street_id == street && b.street_building_type == type;
              }).empty();
    };
    EXPECT_TRUE(has(1)) << "cinema in " << s.street_name;
    EXPECT_TRUE(has(4)) << "mall in " << s.street_name;
  }
  for (const auto& [id, b] : db_->street_building()) EXPECT_TRUE(db_->street().contains(b.street_id)) << id;
  // Shelves must hang on a building of type 4. Finding the id among the buildings of other types
  // is not enough.
  std::set<std::int32_t> malls;
  for (const auto& [id, b] : db_->street_building())
    if (b.street_building_type == 4) malls.insert(id);
  for (const auto& [id, s] : db_->shelf()) EXPECT_TRUE(malls.contains(s.street_building_id)) << id;
  // The place names that highlighted texts mark are the map's own.
  std::string names;
  // The commas keep a place from matching across the end of one name and the start of the next.
  // The search is for a substring, so 新界 is found within 新界岛.
  for (const auto& [id, c] : db_->city()) names += c.city_name + ",";
  for (const auto& [id, s] : db_->street()) names += s.street_name + ",";
  for (const char* place : {"香港仔", "新界", "九龙", "铜锣湾", "跑马地", "中环", "石澳", "荃湾", "屯门", "西贡",
                            "元朗", "大埔", "油麻地", "弥敦道", "旺角", "尖沙咀", "红磡"})
    EXPECT_NE(names.find(place), std::string::npos) << place;
}

TEST_F(GameTables, ActorsAndTheirItems) {
  const auto& items = db_->item();
  std::set<std::int32_t> stages;
  for (const auto& [id, a] : db_->actor()) {
    // Gathering the stages in a set lets one comparison prove both that each stage from 1 to 9 has
    // an actor and that no other stage occurs.
    stages.insert(a.actor_stage);
    EXPECT_TRUE(db_->street().contains(a.street_id)) << id;
    EXPECT_TRUE(db_->origin().contains(a.origin_id)) << id;
    EXPECT_TRUE(db_->head().contains(a.head_id)) << id;
    // An empty list of likes is accepted below stage 6 only. Items that are listed must exist at
    // any stage.
    if (a.actor_stage >= 6) {
      EXPECT_FALSE(a.likeList().empty()) << id;
    }
    for (const ItemCount& like : a.likeList()) EXPECT_TRUE(items.contains(like.item_id)) << id;
    for (std::int32_t t : a.talentList()) EXPECT_TRUE(db_->actor_talent().contains(t)) << id;
  }
  EXPECT_EQ(stages, (std::set<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Each of these stages needs exactly one row in ask_need. The fatal size check also guards the
  // front() calls after it.
  for (std::int32_t stage = 6; stage <= 9; ++stage) {
    const auto needs = where(db_->ask_need(), [&](const AskNeedDB& n) { return n.actor_stage == stage; });
    ASSERT_EQ(needs.size(), 1u) << stage;
    EXPECT_FALSE(needs.front().needList().empty()) << stage;
    for (const ItemCount& need : needs.front().needList()) EXPECT_TRUE(items.contains(need.item_id)) << stage;
  }
  std::set<std::int32_t> tiers;
  for (const auto& [id, i] : items) {
    EXPECT_TRUE(db_->item_type().contains(i.item_type)) << id;
    // Only for items of type 5 is param_1 looked up as a talent id and param_2 collected as a
    // tier. Together these items must cover the tiers 1, 2 and 3 and no others.
    if (i.item_type != 5) continue;
    EXPECT_TRUE(db_->actor_talent().contains(i.param_1)) << id;
    tiers.insert(i.param_2);
  }
  EXPECT_EQ(tiers, (std::set<std::int32_t>{1, 2, 3}));
  EXPECT_GE(where(items, [](const ItemDB& i) { return i.discount > 0; }).size(), 2u);  // the store's two offers
}

TEST_F(GameTables, QuestsDialoguesAndPrizes) {
  std::set<std::int32_t> withLines;
  for (const auto& [id, d] : db_->dialogue()) {
    EXPECT_TRUE(db_->quest().contains(d.quest_id)) << id;
    withLines.insert(d.quest_id);
  }
  for (const auto& [id, q] : db_->quest()) {
    // The comparison works both ways: a quest flagged for dialogue without any lines fails, and so
    // does a quest that has lines but no flag.
    EXPECT_EQ(q.dialogue == 1, withLines.contains(id)) << id;
    EXPECT_GT(q.condition_need, 0) << id;
    for (const auto& award : q.awardItemList()) EXPECT_TRUE(db_->item().contains(award.item.item_id)) << id;
  }
  std::vector<std::int32_t> kinds;
  for (const auto& [id, g] : db_->gambling()) {
    kinds.push_back(id);
    EXPECT_GE(g.prizeList().size(), 16u) << id;
    for (const ItemCount& p : g.prizeList()) {
      // A prize without a positive item_id refers to no row in item, so only its count is checked.
      if (p.item_id > 0) {
        EXPECT_TRUE(db_->item().contains(p.item_id)) << id;
      }
      EXPECT_GT(p.count, 0) << id;
    }
  }
  // The map is walked in ascending id order, so the ids can be compared as a list: exactly 1, 2
  // and 3.
  EXPECT_EQ(kinds, (std::vector<std::int32_t>{1, 2, 3}));
  // The levels 1 to 100 must be present without a gap, each with a positive param.
  for (std::int32_t level = 1; level <= 100; ++level) {
    ASSERT_TRUE(db_->level_param().contains(level)) << level;
    EXPECT_GT(db_->level_param().at(level).param, 0) << level;
  }
  for (std::int32_t type = 1; type <= 3; ++type)
    EXPECT_FALSE(where(db_->work(), [&](const WorkDB& w) { return w.work_type == type; }).empty()) << type;
  for (const auto& [id, s] : db_->film_set()) {
    EXPECT_TRUE(db_->film_type().contains(s.film_type));
    EXPECT_TRUE(db_->film_theme().contains(s.film_theme));
  }
}

}  // namespace
