/*
 * Checks the table records: how raw columns are converted, how packed text columns are split into
 * lists, and how a sale price is worked out. The list columns look alike but treat closing
 * separators and incomplete pieces differently, so each parser has its own cases.
 */
#include <gtest/gtest.h>

#include "kx/proxy/vo/ActorDB.h"
#include "kx/proxy/vo/AskNeedDB.h"
#include "kx/proxy/vo/GamblingDB.h"
#include "kx/proxy/vo/ItemDB.h"
#include "kx/proxy/vo/QuestDB.h"
#include "kx/proxy/vo/WorkDB.h"

namespace {

rt::Value row(std::initializer_list<std::pair<const char*, rt::Value>> cols) {
  rt::Value v = rt::Value::object();
  for (const auto& [k, x] : cols) v.set(k, x);
  return v;
}

TEST(TableRecords, CopyKeepsDeclaredColumnsAndConvertsTypes) {
  ActorDB a;
  rt::copyFields(
      row({{"actor_id", 7}, {"growth", 1.45}, {"talent1", 2.7}, {"not_a_column", "x"}, {"actor_name", "陈家乐"}}), a);
  EXPECT_EQ(a.actor_id, 7);
  EXPECT_DOUBLE_EQ(a.growth, 1.45);  // a real keeps its fraction
  EXPECT_EQ(a.talent1, 2);           // an integer cuts it
  EXPECT_EQ(a.actor_name, "陈家乐");
  EXPECT_EQ(a.talent2, 0);  // missing columns keep the zero of their type
  EXPECT_EQ(a.like, "");
}

TEST(TableRecords, LikeAndTalentLists) {
  struct Case {
    const char* like;
    std::vector<ItemCount> want;
  };
  // A closing semicolon is optional here. A piece without a comma is dropped, but an id that is no
  // number is kept as 0.
  for (const Case& c : std::vector<Case>{{"", {}},
                                         {"3,2;7,1", {{3, 2}, {7, 1}}},
                                         {"3,2;7,1;", {{3, 2}, {7, 1}}},
                                         {"3;7,1", {{7, 1}}},
                                         {"x,2", {{0, 2}}}}) {
    ActorDB a;
    a.like = c.like;
    EXPECT_EQ(a.likeList(), c.want) << c.like;
  }
  ActorDB a;
  EXPECT_TRUE(a.talentList().empty());
  a.talent = "12,15";
  EXPECT_EQ(a.talentList(), (std::vector<std::int32_t>{12, 15}));
}

TEST(TableRecords, AskNeedEntriesEndWithSemicolon) {
  struct Case {
    const char* need;
    std::vector<ItemCount> want;
  };
  // Unlike in likeList, an entry counts once its semicolon is there, so the unclosed 3002,1 is
  // lost.
  for (const Case& c : std::vector<Case>{{"", {}},
                                         {"3001,2;3002,1;", {{3001, 2}, {3002, 1}}},
                                         {"3001,2;3002,1", {{3001, 2}}},  // the piece after the last ";" is no entry
                                         {"3001,2;;", {{3001, 2}}}}) {
    AskNeedDB n;
    n.need = c.need;
    EXPECT_EQ(n.needList(), c.want) << c.need;
  }
}

TEST(TableRecords, AwardItemsSkipFirstTwoAndLastEntries) {
  using A = QuestDB::AwardItem;
  struct Case {
    const char* text;
    std::vector<A> want;
  };
  // The first field of a result is the position of the piece in the text. In "a;b;7,2;8,x;9;"
  // pieces 0 and 1 and the empty last one are skipped, leaving 2, 3 and 4; a missing or unreadable
  // count becomes 0.
  for (const Case& c : std::vector<Case>{{"", {}},
                                         {"7,2;", {}},
                                         {"-1,100;-2,5;", {}},
                                         {"-1,100;-2,5;7,2;", {{2, {7, 2}}}},
                                         {"a;b;7,2;8,x;9;", {{2, {7, 2}}, {3, {8, 0}}, {4, {9, 0}}}},
                                         {"a;b;7,2;8,1", {{2, {7, 2}}}}}) {
    QuestDB q;
    q.award_items = c.text;
    EXPECT_EQ(q.awardItemList(), c.want) << c.text;
  }
}

TEST(TableRecords, GamblingPrizesSkipGroupHeadsAndFieldsWithoutComma) {
  GamblingDB g;
  // The bar separates groups. The leading 1 and 2 and the word bad have no comma and are skipped,
  // while negative ids are kept.
  g.content = "1;-1,5000;-2,10;bad|2;2001,1;-11,1;";
  EXPECT_EQ(g.prizeList(), (std::vector<ItemCount>{{-1, 5000}, {-2, 10}, {2001, 1}, {-11, 1}}));
  g.content = "";
  EXPECT_TRUE(g.prizeList().empty());
}

TEST(TableRecords, WorkDescriptionLines) {
  WorkDB w;
  EXPECT_TRUE(w.descriptionLines().empty());
  w.description = "体力-5|经验+10";
  EXPECT_EQ(w.descriptionLines(), (std::vector<std::string>{"体力-5", "经验+10"}));
}

TEST(TableRecords, SalePrice) {
  ItemDB i;
  // discount is still 0 here, which means full price: 30 * 3 = 90.
  i.price = 30;
  EXPECT_EQ(i.salePrice(3), 90);
  i.discount = 80;
  EXPECT_EQ(i.salePrice(), 24);
  EXPECT_EQ(i.salePrice(3), 72);
  // The cut to a whole number comes after multiplying by the count: 100,000,000 pieces at 26.4
  // cost 2,640,000,000, where cutting to 26 first would give 2,600,000,000.
  i.price = 33;
  EXPECT_EQ(i.salePrice(1), 26);                    // the whole part of 26.4
  EXPECT_EQ(i.salePrice(100000000), 2640000000LL);  // past 32 bits
}

}  // namespace
