/*
 * Follows ended sales and showings from the model lists through SalesUtil::ended() into the
 * results window, and from its OK button to the server calls. The window works on the list handed
 * over by show() or reopen(), so records added later are not collected with it. A successful reply
 * passed to answer() closes the window, removes the listed records from the model and posts the
 * message; a failed one leaves everything in place.
 */
#include <gtest/gtest.h>

#include "GoodsFixture.h"
#include "kx/proxy/util/SalesUtil.h"
#include "kx/view/ui/goods/UISalesResults.h"

namespace {

using namespace kxtest;

class SalesResults : public GoodsTest {
 protected:
  // Returns the very record it puts into the model, so that tests can compare by identity.
  std::shared_ptr<FilmProduceSellVO> sale(int filmSn, int quantity, int end, int building = 2014) {
    auto r = std::make_shared<FilmProduceSellVO>();
    r->film_sn = filmSn;
    r->sell_quantity = quantity;
    r->event_time = end;
    r->street_building_id = building;
    model->playerSellList.push_back(r);
    return r;
  }
  std::shared_ptr<FilmBroadcastSellVO> showing(int filmSn, int gain, int end, int building = 2011) {
    auto r = std::make_shared<FilmBroadcastSellVO>();
    r->film_sn = filmSn;
    r->gain = gain;
    r->event_time = end;
    r->street_building_id = building;
    model->playbroadcastList.push_back(r);
    return r;
  }
  std::shared_ptr<UISalesResults> show(double now) {
    auto s = open<UISalesResults>(rt::Any::of(SalesUtil::ended(*model, now)));
    EXPECT_TRUE(s->loaded());
    s->update();
    return s;
  }
  // Shown again with what has ended by then, as an opener does.
  void reopen(UISalesResults& s, double now) {
    s.setData(rt::Any::of(SalesUtil::ended(*model, now)));
    s.update();
  }
  static std::vector<std::string> lines(const UISalesResultsList& row) {
    std::vector<std::string> out;
    for (const auto& t : row.itemsType) out.push_back(t->text());
    return out;
  }
};

TEST_F(SalesResults, TheOpenersGatherEndedShowingsThenSalesStrictlyBeforeTheClock) {
  auto s1 = sale(7, 10, 1000);
  sale(7, 10, 1001);
  auto b1 = showing(7, 500, 999);
  // At 1000.5 the records of 999 and 1000 have ended and the one of 1001 has not. The showing
  // comes first although a sale was added before it.
  std::vector<rt::Any> ended = SalesUtil::ended(*model, 1000.5);
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_EQ(ended[0].get<FilmBroadcastSellVO>(), b1);
  EXPECT_EQ(ended[1].get<FilmProduceSellVO>(), s1);
  // An end equal to the clock does not count as ended yet, which leaves only the showing of 999.
  EXPECT_EQ(SalesUtil::ended(*model, 1000).size(), 1u);
}

TEST_F(SalesResults, RowsShowBothKindsWithStarsAndGroupedMoney) {
  film(7, "英雄本色");  // seven stars: 3.5, and int(3.5 x 5 + 60) = 77 a CD
  sale(7, 1500, 10);
  showing(7, 1234567, 10);
  sale(99, 5, 10);  // its film is gone
  auto s = show(20);
  EXPECT_EQ(lines(*s->itemsLine[0]),
            (std::vector<std::string>{"英雄本色", "销售类型：高清CD投放", "作品星级：3.5", "作品类型：动作片",
                                      "作品题材：江湖", "获得收益：1,234,567", "", "出售地点：铜锣湾大戏院"}));
  // The sale earns 1500 x 77 = 115,500. The money is grouped by thousands, the quantity is not.
  EXPECT_EQ(
      lines(*s->itemsLine[1]),
      (std::vector<std::string>{"英雄本色", "销售类型：普通CD售卖", "作品星级：3.5", "作品类型：动作片",
                                "作品题材：江湖", "获得收益：115,500", "出售数量：1500", "出售地点：铜锣湾广场"}));
  // A record without its film still takes a row, with its eight texts empty.
  EXPECT_TRUE(s->itemsLine[2]->visible());
  EXPECT_EQ(lines(*s->itemsLine[2]), std::vector<std::string>(8));
  EXPECT_EQ(s->itemsLine[0]->image->url(), "res/img/goods/2.jpg");
}

TEST_F(SalesResults, StarsAreHalvedWithTheirHalf) {
  struct Case {
    int score;
    const char* shown;
  };
  // A score of 40 still gives one star and 41 gives two, shown halved as 0.5 and 1. Whole results
  // carry no ".0".
  const Case cases[] = {{0, "0.5"}, {40, "0.5"}, {41, "1"}, {800, "3.5"}, {760, "3"}, {5000, "5"}};
  for (const Case& c : cases) EXPECT_EQ(UISalesResultsList::halfStars(c.score), c.shown) << c.score;
}

TEST_F(SalesResults, EachKindAloneMakesItsOneCall) {
  film(7, "英雄本色");
  sale(7, 10, 10);
  auto s = show(20);
  s->btnOK->testClick();
  EXPECT_EQ(callsOf("Vr_film.receive_broadcast_gain").size(), 0u);
  ASSERT_EQ(callsOf("Vr_film.receive_sell_gain").size(), 1u);
  EXPECT_TRUE(callsOf("Vr_film.receive_sell_gain")[0]->args.empty());
  answer("Vr_film.receive_sell_gain", reply(true));
  EXPECT_TRUE(model->playerSellList.empty());
  EXPECT_EQ(recorder->values(Notis::UI_HIDE), (std::vector<std::string>{"UISalesResults"}));
  EXPECT_EQ(recorder->values(Notis::UI_SHOW_MSG), (std::vector<std::string>{"收取播放收益"}));

  calls.clear();
  recorder->clear();
  showing(7, 100, 10);
  // The same window object serves again, and the collecting it has already done must not block
  // this one.
  reopen(*s, 20);
  s->btnOK->testClick();
  EXPECT_EQ(callsOf("Vr_film.receive_sell_gain").size(), 0u);
  ASSERT_EQ(callsOf("Vr_film.receive_broadcast_gain").size(), 1u);
  answer("Vr_film.receive_broadcast_gain", reply(true));
  EXPECT_TRUE(model->playbroadcastList.empty());
}

TEST_F(SalesResults, BothKindsCollectOnTheShowingReplyAndRemoveOnlyTheListedRecords) {
  film(7, "英雄本色");
  auto s1 = sale(7, 10, 10);
  auto b1 = showing(7, 100, 10);
  auto s = show(20);
  // Records that end while the window is open are not its own.
  auto late = sale(7, 10, 15);
  auto twin = std::make_shared<FilmProduceSellVO>(*s1);  // equal, yet another record
  model->playerSellList.push_back(twin);
  s->btnOK->testClick();
  ASSERT_EQ(callsOf("Vr_film.receive_broadcast_gain").size(), 1u);
  EXPECT_EQ(callsOf("Vr_film.receive_sell_gain").size(), 0u) << "calls run one at a time, in order";
  answer("Vr_film.receive_broadcast_gain", reply(true));
  EXPECT_EQ(recorder->count(Notis::UI_HIDE), 1);
  EXPECT_TRUE(model->playbroadcastList.empty());
  // This first reply clears both kinds, s1 included, although the sales call is still unanswered.
  // Removal goes by the record itself, so the equal copy stays.
  EXPECT_EQ(model->playerSellList, (VOList<FilmProduceSellVO>{late, twin}));
  ASSERT_EQ(callsOf("Vr_film.receive_sell_gain").size(), 1u);
  answer("Vr_film.receive_sell_gain", reply(true));
  EXPECT_EQ(recorder->count(Notis::UI_HIDE), 1) << "the collect step runs once";
  EXPECT_EQ(recorder->count(Notis::UI_SHOW_MSG), 1);
}

TEST_F(SalesResults, AFailedCollectingCallKeepsTheWindowAndItsRecords) {
  film(7, "英雄本色");
  sale(7, 10, 10);
  auto s = show(20);
  s->btnOK->testClick();
  // The 9 makes this a failed reply. The window must stay usable, so the next press makes a second
  // call.
  answer("Vr_film.receive_sell_gain", reply(rt::Value(), 9));
  EXPECT_EQ(model->playerSellList.size(), 1u);
  EXPECT_EQ(recorder->count(Notis::UI_HIDE), 0);
  s->btnOK->testClick();
  EXPECT_EQ(callsOf("Vr_film.receive_sell_gain").size(), 2u);

  // A list without either kind does nothing.
  calls.clear();
  // At clock 5 the sale ending at 10 has not ended, so the window gets an empty list.
  reopen(*s, 5);
  s->btnOK->testClick();
  EXPECT_TRUE(calls.empty());
}

}  // namespace
