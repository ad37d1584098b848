// The placement screen with its real package: the films with HD CDs in stock, the count of the
// company's showings not over, the month's limit refusing without a call, and a placement
// appending the showing and refreshing the list.

#include <gtest/gtest.h>

#include "CinemaFixture.h"
#include "kx/view/ui/city/UIHandlerplay.h"

namespace {

using namespace kxtest;

class Handlerplay : public CinemaTest {
 protected:
  std::shared_ptr<UIHandlerplay> shown(rt::Any data = street()) {
    auto s = open<UIHandlerplay>(std::move(data));
    s->update();
    settle();
    return s;
  }
  static std::vector<std::string> texts(const UIHandlerplayItem& row) {
    std::vector<std::string> out;
    for (const auto& t : row.itemsType) out.push_back(t->text());
    return out;
  }
};

TEST_F(Handlerplay, ListsFilmsWithHdStockAndCountsShowingsNotOver) {
  film(1, "龙虎<b>风云</b>", 2);
  film(2, "无碟", 0);
  film(3, "警察故事", 1);
  own(1);     // running
  own(7200);  // booked, in another street's cinema below
  own(0);     // over at this very second
  own(-30);
  model->playbroadcastList[1]->street_building_id = kOtherCinema;
  auto s = shown();
  ASSERT_EQ(s->shown()->size(), 2u);
  EXPECT_EQ(texts(*s->itemsLine[0]),
            (std::vector<std::string>{"作品名称：龙虎<b>风云</b>", "高品质CD数量：2", "作品类型：动作片",
                                      "作品题材：江湖", "作品分数：800", "编剧分数：120"}));
  EXPECT_EQ(s->itemsLine[0]->btnOK->text(), "投放");
  EXPECT_EQ(s->itemsLine[0]->image->url(), "res/img/goods/2.jpg");
  EXPECT_EQ(s->itemsLine[1]->film()->film_sn, 3);
  EXPECT_FALSE(s->itemsLine[2]->visible());
  EXPECT_EQ(s->txtTip->text(), "当前投放中的高品质CD：2");
}

TEST_F(Handlerplay, AtTheMonthsLimitTheRowRefusesWithoutACall) {
  film(1, "警察故事", 3);
  model->hdCdCon = 2;  // level 1 allows two
  auto s = shown();
  click(s->itemsLine[0]->btnOK);
  settle();
  EXPECT_TRUE(callsOf("Vr_film.broadcast_film").empty());
  EXPECT_EQ(recorder->values(Notis::UI_SHOW_MSG), std::vector<std::string>{"已超过今日最大投放高清CD数量"});
  // A bought placement lifts the limit by one.
  model->buyHdCdCon = 1;
  click(s->itemsLine[0]->btnOK);
  settle();
  EXPECT_EQ(callsOf("Vr_film.broadcast_film").size(), 1u);
}

TEST_F(Handlerplay, APlacementAppendsTheShowingAndALastCdDropsTheFilm) {
  auto f = film(5, "警察故事", 1);
  film(6, "英雄本色", 4);
  auto s = shown();
  click(s->itemsLine[0]->btnOK);
  settle();
  auto sent = callsOf("Vr_film.broadcast_film");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(ints(sent[0]->args), (std::vector<int>{kCinema, 5}));
  // The update block has already taken the CD when the result handler runs.
  f->paramount_quantity = 0;
  rt::Value record = showing(77, 3600);
  record.set("player_id", 42);
  answer("Vr_film.broadcast_film", reply(record));
  settle();
  ASSERT_EQ(model->playbroadcastList.size(), 1u);
  EXPECT_EQ(model->playbroadcastList[0]->broadcast_sn, 77);
  EXPECT_EQ(model->playbroadcastList[0]->company_name, "新艺电影");
  ASSERT_EQ(s->shown()->size(), 1u);
  EXPECT_EQ(s->itemsLine[0]->film()->film_sn, 6);
  EXPECT_EQ(s->txtTip->text(), "当前投放中的高品质CD：1");
  EXPECT_EQ(recorder->values(Notis::UI_SHOW_MSG), std::vector<std::string>{"加投成功!"});
  EXPECT_EQ(recorder->count("UIBaseControl.LEFT_SHOW_INFO"), 1);
}

TEST_F(Handlerplay, AFailedPlacementAppendsNothing) {
  film(5, "警察故事", 1);
  auto s = shown();
  click(s->itemsLine[0]->btnOK);
  settle();
  answer("Vr_film.broadcast_film", reply(rt::Value(), 1));
  settle();
  EXPECT_TRUE(model->playbroadcastList.empty());
  EXPECT_EQ(s->shown()->size(), 1u);
  EXPECT_EQ(recorder->count("UIBaseControl.LEFT_SHOW_INFO"), 0);
}

TEST_F(Handlerplay, WithoutACinemaOnTheStreetNothingIsPlaced) {
  film(5, "警察故事", 1);
  auto s = shown(street(103));
  click(s->itemsLine[0]->btnOK);
  settle();
  EXPECT_TRUE(callsOf("Vr_film.broadcast_film").empty());
}

}  // namespace
