#include <gtest/gtest.h>

#include "ShelfFixture.h"
#include "kx/view/ui/commercial/UICDSell.h"
#include "kx/view/ui/commercial/UISellMyCD.h"
#include "kx/view/ui/goods/UISalesResults.h"

namespace {

using namespace kxtest;

using Shelf = ShelfTest;

TEST_F(Shelf, FillsTenSlotsEmptyOnesOpeningThePlacement) {
  auto s = show();
  ASSERT_EQ(shelfCalls(), 1);
  EXPECT_EQ(callsOf("Vr_film.get_shelf_sell_list")[0]->args, (std::vector<rt::Value>{kMall, 1}));
  answerShelf(list(
      {sale(1, 7, "金星影业", 300, 3000), sale(2, kOwn, "东方影业", 200, 3000), sale(3, 8, "新艺电影", 100, 3000)}));
  ASSERT_EQ(s->slots()->size(), 10u);
  EXPECT_FALSE(s->itemsLine[2]->empty());
  EXPECT_TRUE(s->itemsLine[3]->empty());
  EXPECT_EQ(s->itemsLine[0]->txtSell->text(), "50");
  EXPECT_EQ(s->itemsLine[0]->txtCount->text(), "50");
  EXPECT_EQ(s->itemsLine[0]->txtType->text(), "动作片");

  s->itemsLineHandler(*s->itemsLine[2]);
  EXPECT_EQ(s->txtCmp1->text(), "金星影业");
  EXPECT_EQ(s->txtMyPower->text(), "33%");

  recorder->clear();
  s->itemsLineHandler(*s->itemsLine[3]);
  EXPECT_EQ(recorder->types(Notis::UI_SHOW), (std::vector<std::string>{UISellMyCD::NAME}));
}

TEST_F(Shelf, ASecondRefreshWaitsForTheOneInFlight) {
  auto s = show();
  s->update();
  send(UICDSell::UPDATE_DATA);
  EXPECT_EQ(shelfCalls(), 1);
  answerShelf(list({}));
  s->update();
  EXPECT_EQ(shelfCalls(), 2);
}

// A server that goes on listing a sale past its end must not draw the shelf into a loop of
// refreshes (its timer runs on while hidden): the end asks once for that sale, and the results open once.
TEST_F(Shelf, AnEndedSaleStillListedRefreshesOnlyOnce) {
  auto own = std::make_shared<FilmProduceSellVO>();
  own->event_time = kNowSec - 5;
  model->playerSellList.push_back(own);
  auto s = show();
  answerShelf(list({sale(1, kOwn, "东方影业", 200, -5), sale(2, 7, "金星影业", 300, 600)}));
  EXPECT_EQ(shelfCalls(), 2) << "the ended row asks once";
  EXPECT_EQ(recorder->types(Notis::UI_SHOW), (std::vector<std::string>{UISalesResults::NAME}));

  answerShelf(list({sale(1, kOwn, "东方影业", 200, -5), sale(2, 7, "金星影业", 300, 600)}));
  wait(5000);
  EXPECT_EQ(shelfCalls(), 2);
  EXPECT_EQ(recorder->count(Notis::UI_SHOW), 1);

  // Another sale reaching its end still refreshes.
  AppUtil::severTime.setSeconds(kNowSec + 601);
  wait(1000);
  EXPECT_EQ(shelfCalls(), 3);
}

}  // namespace
