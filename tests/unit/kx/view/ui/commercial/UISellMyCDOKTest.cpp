/*
 * Drives the dialog that puts copies of a film on sale on a mall shelf, from choosing the amount
 * to the server's answer. Each test gets a film with a given stock, opens the shelf and then the
 * dialog over it, and reads the amount from the field or from the call sent. A refused amount
 * sends nothing, a failed call leaves the dialog open, and a successful one adds the sale to the
 * model and makes the shelf load again.
 */
#include <gtest/gtest.h>

#include "ShelfFixture.h"
#include "kx/view/ui/commercial/UISellMyCDOK.h"

namespace {

using namespace kxtest;

class Placing : public ShelfTest {
 protected:
  // The dialog is given only the film, yet its call also names the mall and shelf opened by
  // show(). The recorder is cleared last, so tests count only what the dialog itself causes.
  std::shared_ptr<UISellMyCDOK> dialog(int stock) {
    film = std::make_shared<FilmVO>();
    film->film_sn = 7;
    film->ordinary_quantity = stock;
    model->filmList.push_back(film);
    shelf = show();
    answerShelf(list({}));  // calls run one at a time: the shelf's own first
    auto d = open<UISellMyCDOK>(rt::Any(film));
    EXPECT_TRUE(d->loaded());
    d->update();
    recorder->clear();
    return d;
  }
  // Arguments of the latest sale call, or an empty list if none was sent.
  std::vector<rt::Value> sellArgs() {
    auto sent = callsOf("Vr_film.sell_film");
    return sent.empty() ? std::vector<rt::Value>{} : sent.back()->args;
  }
  std::shared_ptr<FilmVO> film;
  std::shared_ptr<UICDSell> shelf;
};

TEST_F(Placing, QuickButtonsWorkOnTheCount) {
  auto d = dialog(10);
  EXPECT_EQ(d->txtMaxCount->text(), "10");
  EXPECT_EQ(d->txtCount->text(), "10");
  EXPECT_EQ(d->btn2->text(), "贩卖5张");
  EXPECT_EQ(d->btn4->text(), "贩卖2张");
  EXPECT_EQ(d->btnAll->text(), "贩卖10张");
  d->btn2Handler();
  EXPECT_EQ(d->txtCount->text(), "5");
  // 10 / 4 is 2 in whole numbers; working from the 5 now in the field would give 1.
  d->btn4Handler();
  EXPECT_EQ(d->txtCount->text(), "2") << "a quarter of the count, not of the field";
}

TEST_F(Placing, TypedAmountsAreReadSaturatedThenCappedByTheStock) {
  const std::pair<const char*, int> cases[] = {
      {"15", 10},
      {"3", 3},
      {"4张", 4},
      {"99999999999999999999999", 10},
  };
  auto d = dialog(10);
  for (auto [typed, sold] : cases) {
    d->txtCount->setText(typed);
    d->btnOKHandler();
    EXPECT_EQ(sellArgs(), (std::vector<rt::Value>{kMall, 1, 7, sold})) << typed;
    EXPECT_EQ(d->count, sold) << typed;
    EXPECT_EQ(recorder->count(Notis::UI_SHOW_MSG), 0) << typed;
    // A failure leaves the stock at 10, so every case starts from the same cap.
    answer("Vr_film.sell_film", reply(rt::Value(), 1));  // calls run one at a time
    recorder->clear();
  }
}

TEST_F(Placing, RefusesWhatIsNoQuantity) {
  // With one copy, half is 0 in whole numbers, so the quick button itself yields an amount that is
  // refused.
  auto d = dialog(1);
  d->btn2Handler();
  EXPECT_EQ(d->txtCount->text(), "0");
  for (const char* typed : {"0", "", "abc", "-5", "-99999999999999999999"}) {
    d->txtCount->setText(typed);
    d->btnOKHandler();
  }
  EXPECT_TRUE(callsOf("Vr_film.sell_film").empty());
  EXPECT_EQ(recorder->values(Notis::UI_SHOW_MSG), std::vector<std::string>(5, "输入数量有误！"));
}

TEST_F(Placing, AFailedSaleKeepsTheDialogAndTheAskedCount) {
  auto d = dialog(10);
  d->txtCount->setText("8");
  d->btnOKHandler();
  answer("Vr_film.sell_film", reply(rt::Value(), 1));
  EXPECT_EQ(recorder->values(Notis::UI_SHOW_MSG).back(), "输入数量有误！");
  EXPECT_EQ(recorder->count(Notis::UI_HIDE), 0);
  EXPECT_TRUE(model->playerSellList.empty());
  // Half of the 8 asked for, not of the stock of 10.
  d->btn2Handler();
  EXPECT_EQ(d->txtCount->text(), "4");
}

TEST_F(Placing, ASaleJoinsTheCompanysSalesRefreshesTheShelfAndCloses) {
  auto d = dialog(10);
  d->btnOKHandler();
  answer("Vr_film.sell_film", reply(obj({{"sell_sn", 90},
                                         {"film_sn", 7},
                                         {"street_building_id", kMall},
                                         {"shelf_id", 1},
                                         {"sell_quantity", 10},
                                         {"event_time", kNowSec + 600}})));
  ASSERT_EQ(model->playerSellList.size(), 1u);
  EXPECT_EQ(model->playerSellList[0]->sell_sn, 90);
  EXPECT_EQ(recorder->count(UICDSell::UPDATE_DATA), 1);
  EXPECT_EQ(recorder->values(Notis::UI_HIDE), (std::vector<std::string>{UISellMyCDOK::NAME}));
  EXPECT_EQ(film->ordinary_quantity, 10) << "the stock comes with the update block";
  // The second load can go out because dialog() has already answered the first; a refresh during a
  // pending one is dropped.
  EXPECT_EQ(shelfCalls(), 2);
}

}  // namespace
