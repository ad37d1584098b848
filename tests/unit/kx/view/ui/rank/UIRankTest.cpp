// The rankings: one fetch per ranking and local day, the rows in rank order, the company's own
// line on and off the list, names shown as typed, the page buttons serving the list on display,
// and an error reply that leaves the screen as it was.

#include <gtest/gtest.h>

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/util/ModelClock.h"
#include "kx/view/ui/rank/UIRank.h"
#include "runtime/display/TextField.h"
#include "runtime/kit/Format.h"
#include "support/ScreenFixture.h"
#include "support/Values.h"

namespace {

using namespace kxtest;

constexpr const char* kGetRank = UIRank::GET_RANK;
constexpr const char* kCompany = "金龙影业";

rt::Value wealth(const std::string& company, int rank, double money) {
  return obj({{"company_name", company}, {"rank", rank}, {"money", money}});
}
rt::Value film(const std::string& company, int rank, const std::string& name, int score) {
  return obj({{"company_name", company}, {"rank", rank}, {"film_name", name}, {"film_score", score}});
}
// Ranks run from 1 to n and the money falls with them: for n = 3 the rows hold 3000, 2000 and
// 1000.
rt::Value wealthList(int n) {
  std::vector<rt::Value> rows;
  for (int i = 1; i <= n; ++i) rows.push_back(wealth("对手" + std::to_string(i), i, 1000.0 * (n - i + 1)));
  return list(std::move(rows));
}

class Rankings : public ScreenTest {
 protected:
  Rankings() {
    // The model's clock is shared by the whole process and is pointed at the fixture's clock here.
    // The destructor clears it, so no later test reads a clock that is gone.
    ModelClock::setDevice(&clock);
    model = std::make_shared<UserProxy>(obj({{"player_id", 42}}));
    model->playerVO.company_name = kCompany;
    model->playerVO.money = 1234567;
    model->playerVO.prestige = 321;
    facade.registerProxy(model);
  }
  ~Rankings() override { ModelClock::setDevice(nullptr); }

  std::shared_ptr<UIRank> show() {
    auto s = open<UIRank>();
    EXPECT_TRUE(s->loaded());
    s->update();
    return s;
  }
  // Rankings are numbered from 1 and the tabs from 0.
  void press(UIRank& s, int type) { s.itemsType[static_cast<std::size_t>(type - 1)]->testClick(); }
  // The ranking number of every fetch so far. Nothing resets it inside a test, so the sizes
  // checked are running totals, and an unchanged size means the cache answered.
  std::vector<rt::Value> asked() {
    std::vector<rt::Value> out;
    for (auto* c : callsOf(kGetRank)) out.push_back(c->args.empty() ? rt::Value() : c->args[0]);
    return out;
  }
  static std::vector<std::string> texts(const UIRankItem& row) {
    std::vector<std::string> out;
    for (const auto& t : row.itemsType) out.push_back(t->text());
    return out;
  }
  // The first column of every row in view, top to bottom.
  static std::vector<std::string> companies(const Items<UIRankItem>& rows, const DragPageUtil& pager) {
    std::vector<std::string> out;
    // The row widgets are reached through the indices the track has in view, so the result follows
    // the screen and not the order of the widget list.
    for (int r : pager.track().showList()) out.push_back(rows[static_cast<std::size_t>(r)]->itemsType[0]->text());
    return out;
  }
  // The device clock `before` ms short of the next local midnight.
  void toMidnight(std::int64_t before = 0) {
    // With 0 the clock lands on midnight itself. Calling it with 1 first and then with 0 aims at
    // the same midnight, because the clock is still on the day before it.
    clock.setWallMs(static_cast<std::int64_t>(rt::nextLocalMidnight(static_cast<double>(clock.wallMs()))) - before);
  }

  std::shared_ptr<UserProxy> model;
};

// Walks one cache through its life: filled by the first fetch of each ranking, still good at the
// last millisecond of the day, stale at midnight, and emptied by a reload of the user's data.
TEST_F(Rankings, EachRankingIsFetchedOnceADayUntilMidnightOrAReload) {
  auto s = show();
  ASSERT_EQ(asked().size(), 1u) << "the first showing asks for the wealth ranking at once";
  EXPECT_EQ(asked()[0].toInt(), 1);
  answer(kGetRank, reply(wealthList(3)));
  s->update();  // a later showing changes nothing
  press(*s, 1);
  press(*s, 2);
  ASSERT_EQ(asked().size(), 2u);
  EXPECT_EQ(asked()[1].toInt(), 2);
  answer(kGetRank, reply(list({obj({{"company_name", "对手1"}, {"rank", 1}, {"prestige", 900}})})));
  press(*s, 1);
  press(*s, 2);
  EXPECT_EQ(asked().size(), 2u) << "both served from the cache";

  toMidnight(1);  // the last millisecond of the day still serves the cache
  press(*s, 1);
  EXPECT_EQ(asked().size(), 2u);
  toMidnight();
  press(*s, 1);
  ASSERT_EQ(asked().size(), 3u) << "the device's midnight passed";
  answer(kGetRank, reply(wealthList(2)));

  // Only the cache is dropped: the own figures may have changed, but no fetch goes out until a tab
  // is pressed.
  send(Notis::UPDATE_USER_INFO);
  EXPECT_EQ(companies(s->itemsThree, *s->threePage), (std::vector<std::string>{"对手1", "对手2"}))
      << "the rows on screen stay until the next press";
  press(*s, 1);
  EXPECT_EQ(asked().size(), 4u) << "a reload empties the cache";
}

TEST_F(Rankings, RowsAreOrderedByRankAsNumbers) {
  struct Case {
    const char* name;
    std::vector<int> ranks;
    std::vector<std::string> order;  // companies as listed
  };
  // As text \"10\" would come before \"9\", so the second case fails under a string comparison. In
  // the third, c0 and c2 share rank 2 and must keep their order, which calls for a stable sort.
  const Case cases[] = {
      {"3, 1, 2", {3, 1, 2}, {"c1", "c2", "c0"}},
      {"10 after 9", {10, 9}, {"c1", "c0"}},
      {"equal ranks keep the server's order", {2, 1, 2}, {"c1", "c0", "c2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<rt::Value> rows;
    for (std::size_t i = 0; i < c.ranks.size(); ++i) rows.push_back(wealth("c" + std::to_string(i), c.ranks[i], 1));
    std::vector<std::string> order;
    for (const auto& r : UIRank::rowsOf(1, list(rows))) {
      order.push_back(r->company_name);
      // The ranking asked for is stamped on each row, because it later decides which columns the
      // row shows.
      EXPECT_EQ(r->selectedType, 1);
    }
    EXPECT_EQ(order, c.order);
  }
  // No rows at all: the handler is given the whole envelope, whose fields make no rows.
  EXPECT_TRUE(UIRank::rowsOf(1, reply(rt::Value())).empty());
}

TEST_F(Rankings, OwnLineIsTheServerRowOrOneBuiltFromTheCompany) {
  auto s = show();
  // The own row is recognised by the company name and keeps the server's rank of 2.
  answer(kGetRank, reply(list({wealth("对手", 1, 9e6), wealth(kCompany, 2, 1234567)})));
  EXPECT_TRUE(s->myThree->visible());
  EXPECT_FALSE(s->myFour->visible());
  EXPECT_EQ(texts(*s->myThree), (std::vector<std::string>{kCompany, "1,234,567", "2"}));

  press(*s, 2);
  answer(kGetRank, reply(list({obj({{"company_name", "对手"}, {"rank", 1}, {"prestige", 9000}})})));
  // The server's list lacks the company, so the line is built from the model: prestige 321 and a
  // rank of -1, which shows as text instead of a number.
  EXPECT_EQ(texts(*s->myThree), (std::vector<std::string>{kCompany, "321", "未上榜"}));
  ASSERT_TRUE(s->shownOwnRow());
  EXPECT_EQ(s->shownOwnRow()->rank, -1);

  // Off the film ranking: the best film by score, whatever its status; none at all gives 无.
  auto f = [](const char* name, int score, int status) {
    auto v = std::make_shared<FilmVO>();
    v->film_name = name;
    v->film_score = score;
    v->status = status;
    return v;
  };
  // Two films score 800 and the earlier one wins, even though its status differs from the other's.
  model->filmList = {f("旧片", 300, 3), f("新片", 800, 0), f("同分", 800, 3)};
  press(*s, 3);
  answer(kGetRank, reply(list({film("对手", 1, "大片", 990)})));
  EXPECT_FALSE(s->myThree->visible());
  EXPECT_EQ(texts(*s->myFour), (std::vector<std::string>{kCompany, "新片", "800", "未上榜"}));
  model->filmList.clear();
  // The caller supplies the word for having no film, and the score falls to 0.
  const RankDB none = UIRank::ownRow(3, *model, "无");
  EXPECT_EQ(none.film_name, "无");
  EXPECT_EQ(none.film_score, 0);
}

TEST_F(Rankings, ArtistOwnLineNamesTheFirstOfEqualCompletionSums) {
  auto a = [](const char* name, int c1, int c2) {
    auto v = std::make_shared<ActorVO>();
    v->actor_name = name;
    v->completion1_init = c1;
    v->completion2_init = c2;
    return v;
  };
  // The sums are 10 + 30 = 40, 25 + 15 = 40 and 20 + 19 = 39. A later equal sum does not displace
  // the first, so the comparison must be strict.
  model->actorList = {a("甲", 10, 30), a("乙", 25, 15), a("丙", 20, 19)};
  RankDB own = UIRank::ownRow(4, *model, "无");
  EXPECT_EQ(own.actor_name, "甲");
  EXPECT_EQ(own.score, 40);
  model->actorList.clear();
  own = UIRank::ownRow(4, *model, "无");
  EXPECT_EQ(own.actor_name, "无");
  EXPECT_EQ(own.score, 0);
}

TEST_F(Rankings, RankTextsAndFigures) {
  struct Case {
    const char* name;
    RankDB row;
    std::vector<std::string> columns;
  };
  // Every field is filled whatever the type, so a column taken from the wrong ranking shows up as
  // a wrong value and not as a blank.
  auto row = [](int type, int rank) {
    RankDB r;
    r.selectedType = type;
    r.rank = rank;
    r.company_name = "公司";
    r.money = 12345678;
    r.prestige = 4500;
    r.film_name = "影片";
    r.film_score = 1200;
    r.actor_name = "艺人";
    r.score = 98765;
    return r;
  };
  const Case cases[] = {
      {"wealth", row(1, 3), {"公司", "12,345,678", "3"}},
      {"prestige", row(2, 1), {"公司", "4,500", "1"}},
      {"film", row(3, 12), {"公司", "影片", "1,200", "12"}},
      {"artist", row(4, 100), {"公司", "艺人", "98,765", "100"}},
      {"a server rank of 0 is off the list", row(1, 0), {"公司", "12,345,678", "未上榜"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> shown;
    // The columns carry marks meant for the text widgets; they are stripped here to compare the
    // plain words.
    for (const auto& t : UIRankItem::columns(c.row, "未上榜")) shown.push_back(Lang::stripMarks(t));
    EXPECT_EQ(shown, c.columns);
  }
}

TEST_F(Rankings, OtherCompaniesNamesAreShownAsTyped) {
  auto s = show();
  // One name looks like markup and the other like a text key, the two ways in which a typed name
  // could be changed on its way to the screen.
  answer(kGetRank, reply(list({wealth("<b>X</b>", 1, 5), wealth("@ui.tip_close", 2, 4)})));
  press(*s, 3);
  answer(kGetRank, reply(list({film("<font color='#ff0000'>红</font>", 1, "@ui.btn_page_up", 7)})));
  const auto& four = *s->itemsFour[0];
  EXPECT_EQ(four.itemsType[0]->text(), "<font color='#ff0000'>红</font>");
  EXPECT_EQ(four.itemsType[1]->text(), "@ui.btn_page_up");
  EXPECT_FALSE(four.itemsType[0]->textField()->isHtml());
  press(*s, 1);
  EXPECT_EQ(companies(s->itemsThree, *s->threePage), (std::vector<std::string>{"<b>X</b>", "@ui.tip_close"}));
  EXPECT_FALSE(s->itemsThree[0]->itemsType[0]->textField()->isHtml());
}

// Two lists share one pair of page buttons and one page text. Switching rankings has to rebind
// them, or a press would turn the hidden list.
TEST_F(Rankings, PageButtonsServeTheListOnDisplay) {
  auto s = show();
  answer(kGetRank, reply(wealthList(20)));
  EXPECT_TRUE(s->threePage->visible());
  EXPECT_FALSE(s->fourPage->visible());
  EXPECT_EQ(s->txtPage->text(), "1/3");
  ASSERT_TRUE(s->btnDown->visible());

  press(*s, 3);
  answer(kGetRank, reply(list({film("对手", 1, "大片", 990)})));
  EXPECT_FALSE(s->threePage->visible());
  EXPECT_TRUE(s->fourPage->visible());
  // The text and the down button now follow the film list, whose single row leaves no page to turn
  // to.
  EXPECT_EQ(s->txtPage->text(), "1/1");
  EXPECT_FALSE(s->btnDown->visible());
  for (const auto& t : s->itemsTitleThree) EXPECT_FALSE(t->visible());
  EXPECT_EQ(s->itemsFourTitle[1]->text(), "电影名称");

  press(*s, 1);  // from the cache
  EXPECT_EQ(s->txtPage->text(), "1/3");
  ASSERT_TRUE(s->btnDown->visible());
  s->btnDown->testClick();
  wait(200);
  EXPECT_EQ(s->threePage->pageIndex(), 1) << "the press moved the list on display";
  // The hidden list must not have moved along.
  EXPECT_EQ(s->fourPage->pageIndex(), 0);
  EXPECT_EQ(companies(s->itemsThree, *s->threePage).front(), "对手2");
  EXPECT_EQ(s->itemsTitleThree[1]->text(), "拥有港币");
}

// An error is neither shown nor cached. Were it filed as an empty ranking, the artist tab would
// stay blank until midnight instead of asking again.
TEST_F(Rankings, AnErrorReplyKeepsWhatIsShownAndTheNextPressAsksAgain) {
  auto s = show();
  answer(kGetRank, reply(wealthList(3)));
  press(*s, 4);
  answer(kGetRank, reply(rt::Value(), 1));
  EXPECT_TRUE(s->threePage->visible());
  EXPECT_FALSE(s->fourPage->visible());
  EXPECT_EQ(companies(s->itemsThree, *s->threePage), (std::vector<std::string>{"对手1", "对手2", "对手3"}));
  EXPECT_EQ(s->itemsTitleThree[1]->text(), "拥有港币");
  EXPECT_FALSE(s->cache.contains(4));
  press(*s, 4);
  // Wealth once and artists twice, since the failed fetch left nothing to serve.
  EXPECT_EQ(asked().size(), 3u);
}

TEST_F(Rankings, AReplyIsFiledUnderTheRankingItWasAskedFor) {
  auto s = show();
  answer(kGetRank, reply(wealthList(2)));
  press(*s, 3);  // asked; then the cached wealth tab is pressed before the answer
  press(*s, 1);
  // The film answer arrives while wealth is on display. It has to be filed under 3, the ranking of
  // its request, and not under the tab selected now, which would put films among the wealth rows.
  answer(kGetRank, reply(list({film("对手", 1, "大片", 990)})));
  EXPECT_EQ(s->selectedType, 1);
  EXPECT_TRUE(s->threePage->visible());
  EXPECT_EQ(companies(s->itemsThree, *s->threePage), (std::vector<std::string>{"对手1", "对手2"}));
  ASSERT_TRUE(s->cache.contains(3));
  EXPECT_EQ(s->cache.at(3).rows->front()->film_name, "大片");
  // The wealth entry still has its own two rows, so the late answer did not overwrite it.
  EXPECT_EQ(s->cache.at(1).rows->size(), 2u);
}

}  // namespace
