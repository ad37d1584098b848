// The stand-in's rankings: the world's rivals and the players' companies by each ranking's
// figure, at most a hundred rows, the player's company among them or not, the made rivals of a
// world seed, and the refusals.

#include <gtest/gtest.h>

#include "SignedIn.h"
#include "standin/RankCalls.h"

namespace {

using Json = nlohmann::json;
using rt::Value;
using standintest::Reply;

// The tests seed rivals and the player's company, ask for a ranking by its number, and compare
// whole columns, so a wrong order shows up as well as a wrong row.
class StandinRank : public standintest::SignedIn {
 protected:
  Reply rank(int type) { return call("Vr_rank.get_rank", {Value(type)}); }
  // Turns one field of each row into text in row order. Names and numbers can then be compared the
  // same way, with 900.0 appearing as "900".
  static std::vector<std::string> column(const Value& rows, const char* key) {
    std::vector<std::string> out;
    for (const Value& r : rows.values()) out.push_back(r.get(key).toString());
    return out;
  }
};

TEST_F(StandinRank, EachRankingOrdersRivalsAndPlayersByItsFigure) {
  // Explicit rivals, with figures chosen so that the player's company lands in a different place
  // in the money and prestige rankings.
  server->seedWorld({{"companies", Json::array({{{"company_name", "甲"},
                                                 {"money", 500.0},
                                                 {"prestige", 10},
                                                 {"films", Json::array({{{"film_name", "甲片"}, {"film_score", 40}}})},
                                                 {"actors", Json::array({{{"actor_name", "甲星"}, {"score", 5}}})}},
                                                {{"company_name", "乙"},
                                                 {"money", 900.0},
                                                 {"prestige", 30},
                                                 {"films", Json::array({{{"film_name", "乙片"}, {"film_score", 90}},
                                                                        {{"film_name", "乙二"}, {"film_score", 10}}})},
                                                 {"actors", Json::array()}}})}});
  // The film with status 1 scores 99 and would lead the film ranking if it counted, so its absence
  // shows that an unreleased film is left out. The artist's figure is the sum 3 + 4 + 0 + 1 = 8.
  server->seedPlayer("player",
                     {{"player", {{"company_name", "我的公司"}, {"money", 700}, {"prestige", 50}}},
                      {"film_list", Json::array({{{"film_name", "上映"}, {"film_score", 60}, {"status", 3}},
                                                 {{"film_name", "未上映"}, {"film_score", 99}, {"status", 1}}})},
                      {"actor_list", Json::array({{{"actor_name", "我的艺人"},
                                                   {"completion1_init", 3},
                                                   {"completion2_init", 4},
                                                   {"completion3_init", 0},
                                                   {"completion4_init", 1},
                                                   {"level", 0}}})}});
  // `companies` holds the expected names from top to bottom, which for ranking 4 are artists'
  // names. Ranking 3 has a row per film, so a company with two films appears twice.
  struct Case {
    int type;
    const char* key;
    std::vector<std::string> companies;
    std::vector<std::string> figures;
  };
  const Case cases[] = {
      {1, "money", {"乙", "我的公司", "甲"}, {"900", "700", "500"}},
      {2, "prestige", {"我的公司", "乙", "甲"}, {"50", "30", "10"}},
      {3, "film_score", {"乙", "我的公司", "甲", "乙"}, {"90", "60", "40", "10"}},
      {4, "score", {"我的艺人", "甲星"}, {"8", "5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Reply r = rank(c.type);
    ASSERT_EQ(r.errNo(), 0) << r.errMsg();
    if (c.type == 4) {
      EXPECT_EQ(column(r.data(), "actor_name"), c.companies);
    } else {
      EXPECT_EQ(column(r.data(), "company_name"), c.companies);
    }
    EXPECT_EQ(column(r.data(), c.key), c.figures);
    // Ranks must run 1, 2, 3 and so on without gaps, up to the number of rows expected.
    std::vector<std::string> ranks;
    for (std::size_t i = 1; i <= c.figures.size(); ++i) ranks.push_back(std::to_string(i));
    EXPECT_EQ(column(r.data(), "rank"), ranks);
  }
}

TEST_F(StandinRank, AtMostAHundredRowsWithThePlayerOnlyWhenItsFigureEarnsAPlace) {
  // 150 rivals are more than the list can show. Two names are given, so the third rival gets a
  // made name ending in its number. The given names look like markup and a text key, and must come
  // back unchanged.
  server->seedWorld({{"rivals", {{"count", 150}, {"names", {"<b>X</b>", "@ui.tip_close"}}}}});
  server->seedPlayer("player", {{"player", {{"company_name", "我的公司"}, {"money", 100}}}});
  Reply r = rank(1);
  ASSERT_EQ(r.errNo(), 0);
  const Value rows = r.data();
  ASSERT_EQ(rows.size(), standin::kRankRows);
  EXPECT_EQ(rows.at(0).get("company_name").toString(), "<b>X</b>");
  EXPECT_EQ(rows.at(1).get("company_name").toString(), "@ui.tip_close");
  EXPECT_EQ(rows.at(2).get("company_name").toString(), "对手影业3");
  // The richest made rival has 150 * 100000 = 15000000, far above the player's 100, which is why
  // the player is missing below.
  EXPECT_EQ(rows.at(0).get("money").toNumber(), 150 * 100000.0);
  for (const auto& name : column(rows, "company_name")) EXPECT_NE(name, "我的公司");

  // 100000000 beats the top rival's 15000000. Just the money is seeded again; the company name
  // from the first seeding has to remain.
  server->seedPlayer("player", {{"player", {{"money", 100000000}}}});
  r = rank(1);
  EXPECT_EQ(r.data().at(0).get("company_name").toString(), "我的公司");
  EXPECT_EQ(r.data().at(0).get("rank").toInt(), 1);
  // Still a hundred rows with the player on top, so a rival drops off the end instead of the list
  // growing.
  EXPECT_EQ(r.data().size(), standin::kRankRows);
  // The made rivals' films and artists rank the same way.
  EXPECT_EQ(rank(3).data().at(0).get("film_name").toString(), "影片1");
  EXPECT_EQ(rank(4).data().at(0).get("actor_name").toString(), "艺人1");
}

TEST_F(StandinRank, Refusals) {
  // 0 and 5 lie on either side of the valid numbers 1 to 4. The text "1" is refused too, so a
  // number sent as a string is not converted.
  for (const Value& arg : {Value(0), Value(5), Value(std::string("1"))}) {
    Reply r = call("Vr_rank.get_rank", {arg});
    EXPECT_EQ(r.errNo(), 1) << arg.toString();
    EXPECT_EQ(r.errMsg(), "PHP:没有这个排行榜");
  }
  // In order: a negative count, a name that is not text, a key that is not known, and a value that
  // is not an object. Bad world data is thrown back at the caller instead of being ignored.
  for (const Json& bad : {Json{{"count", -1}}, Json{{"count", 2}, {"names", {1}}}, Json{{"size", 2}}, Json(3)})
    EXPECT_THROW(server->seedWorld({{"rivals", bad}}), std::invalid_argument) << bad.dump();
}

}  // namespace
