/*
 * Checks how keyed values are copied into typed records, including records that extend another,
 * and in which order records list their fields. The copy tests run rt::copyFields and read the
 * members back; the order tests walk the field lists without building a record.
 */
#include <gtest/gtest.h>

#include "kx/proxy/vo/ActorVO.h"
#include "kx/proxy/vo/FilmBroadcastSellVO.h"
#include "kx/proxy/vo/FilmProduceSellVO.h"
#include "kx/proxy/vo/FilmSellVO.h"
#include "kx/proxy/vo/PlayerVO.h"
#include "runtime/core/Record.h"
#include "support/Values.h"

using kxtest::obj;

TEST(Records, CopyConvertsByFieldTypeAndIgnoresUndeclaredKeys) {
  // The fraction of 12.9 is cut for an integer field, and text that is no number becomes 0.
  ActorVO a;
  a.hp = 55;
  rt::copyFields(obj({{"level", 12.9},
                      {"growth", 1.45},
                      {"actor_name", "阿明"},
                      {"talent", "3,7"},
                      {"exp", "abc"},
                      {"no_such_key", 1}}),
                 a);
  EXPECT_EQ(a.level, 12);
  EXPECT_DOUBLE_EQ(a.growth, 1.45);
  EXPECT_EQ(a.actor_name, "阿明");
  EXPECT_EQ(a.talent, "3,7");
  EXPECT_EQ(a.exp, 0);
  EXPECT_EQ(a.hp, 55);  // absent from the reply: kept
}

TEST(Records, ExtendedRecordsCopyTheirBaseFields) {
  FilmBroadcastSellVO b;
  rt::Value film = obj({{"film_name", "x"}});
  rt::copyFields(obj({{"broadcast_sn", 4}, {"gain", 900}, {"company_name", "嘉禾"}, {"film", film}}), b);
  EXPECT_EQ(b.broadcast_sn, 4);
  EXPECT_EQ(b.gain, 900);
  EXPECT_EQ(b.company_name, "嘉禾");
  EXPECT_TRUE(b.film.same(film));

  FilmProduceSellVO s;
  rt::copyFields(obj({{"sell_sn", 2}, {"sell_speed", 30}, {"company_name", "c"}}), s);
  EXPECT_EQ(s.sell_sn, 2);
  EXPECT_EQ(s.sell_speed, 30);
  EXPECT_EQ(s.company_name, "c");
}

TEST(Records, PlayerFieldsKeepTheServerOrder) {
  std::vector<std::string_view> keys;
  for (const auto& f : PlayerVO::fields()) keys.push_back(f.key);
  // Stops the test on a wrong size, because the indexes below reach 25.
  ASSERT_EQ(keys.size(), 26u);
  // Departments 1 to 5 take two places each from 14 on, so the last pair ends at 14 + 2 * 5 - 1 =
  // 23.
  EXPECT_EQ(keys[13], "film_quantity");
  EXPECT_EQ(keys[14], "department1");
  EXPECT_EQ(keys[15], "department1_uptime");
  EXPECT_EQ(keys[23], "department5_uptime");
  EXPECT_EQ(keys[25], "prestige_buff_time");
}

TEST(Records, ExtendedRecordsListTheBaseFieldsFirst) {
  std::vector<std::string_view> expected, keys;
  // Building the expected list from FilmSellVO lets base fields change freely; what the test fixes
  // is that they come first and company_name last.
  for (const auto& f : FilmSellVO::fields()) expected.push_back(f.key);
  expected.push_back("company_name");
  for (const auto& f : FilmProduceSellVO::fields()) keys.push_back(f.key);
  EXPECT_EQ(keys, expected);
}
