/*
 * Tests the list of released films: which tabs list them, what a row shows, and when a film can be
 * burnt or deleted. The screen reads the shared model when update runs or UPDATE_DATA arrives, so
 * tests change the model first and then refresh. A delete passes through a dialog, a remote call
 * and its reply before the list changes.
 */
#include <gtest/gtest.h>

#include "GoodsFixture.h"
#include "kx/view/ui/goods/UIGoodsList.h"
#include "kx/view/ui/goods/UIGoodsProduce.h"
#include "kx/view/ui/system/UIShowTip.h"
#include "runtime/kit/Format.h"

namespace {

using namespace kxtest;

class GoodsList : public GoodsTest {
 protected:
  std::shared_ptr<UIGoodsList> show() {
    auto s = open<UIGoodsList>();
    EXPECT_TRUE(s->loaded());
    s->update();
    return s;
  }
  static std::vector<std::string> names(const UIGoodsList& s) {
    std::vector<std::string> out;
    for (const auto& f : *s.shown()) out.push_back(f->film_name);
    return out;
  }
  // Confirms the dialog the row asked for.
  void confirm() {
    // Takes the newest dialog, as earlier ones stay recorded, and runs its confirm action with no
    // data.
    std::vector<DialogRecord> d = recorder->dialogRecords();
    ASSERT_FALSE(d.empty());
    ASSERT_TRUE(d.back().rhand);
    d.back().rhand({});
  }
};

// selectedType counts from 1 while itemsType counts from 0, so tab index 2 is type 3. Types 2 and
// 4 list nothing even though released films exist.
TEST_F(GoodsList, ListsReleasedFilmsOnTheFirstAndThirdTabOnly) {
  film(1, "剧本", FilmStatus::SCRIPT_PUT);
  film(2, "英雄本色");
  film(3, "拍摄中", FilmStatus::FILM_PLAY);
  film(4, "倩女幽魂");
  auto s = show();
  EXPECT_EQ(s->selectedType, 1);
  ASSERT_EQ(s->itemsType.size(), 4u);
  EXPECT_EQ(s->itemsType[3]->getText(), "电视剧");
  const std::vector<std::string> released{"英雄本色", "倩女幽魂"};
  struct Case {
    std::size_t tab;
    std::vector<std::string> listed;
  };
  const Case cases[] = {{0, released}, {1, {}}, {2, released}, {3, {}}};
  for (const Case& c : cases) {
    s->itemsType[c.tab]->testClick();
    EXPECT_EQ(s->selectedType, static_cast<int>(c.tab) + 1);
    EXPECT_EQ(s->itemsType[c.tab]->getText(), s->getLang("type_" + std::to_string(c.tab + 1)))
        << "chosen, still labelled";
    EXPECT_EQ(names(*s), c.listed) << c.tab;
    EXPECT_EQ(s->itemsLine[0]->visible(), !c.listed.empty()) << c.tab;
  }
  // The tab is kept between showings.
  s->update();
  // The loop ended on the last tab, so 4 here shows that update does not go back to type 1.
  EXPECT_EQ(s->selectedType, 4);
}

TEST_F(GoodsList, ARowShowsItsFilmAndOffersABurnOnlyWhileNoneRuns) {
  auto f = film(7, "英雄本色");
  f->ordinary_quantity = 120;
  f->paramount_quantity = 3;
  f->create_time = 1700000000;
  film(8, "倩女幽魂");
  // A run on film 8 is enough to switch off that row's button; film 7 has none and can be burnt.
  run(1, 8, 1, 100);
  auto s = show();
  const auto& row = *s->itemsLine[0];
  EXPECT_EQ(row.txtName->text(), "英雄本色");
  EXPECT_EQ(row.mcStar->value(), 7);
  EXPECT_EQ(row.image->url(), "res/img/goods/2.jpg");
  EXPECT_EQ(row.btnOK->text(), "刻碟");
  EXPECT_EQ(row.itemsType[3]->text(), "高清CD：");
  std::vector<std::string> values;
  for (const auto& v : row.itemsTxt) values.push_back(v->text());
  // create_time is in seconds and formatDate takes milliseconds, hence the three extra zeros.
  EXPECT_EQ(values, (std::vector<std::string>{"120", rt::formatDate(1700000000000.0), "动作片", "3", "江湖"}));
  EXPECT_TRUE(row.btnOK->enable());
  EXPECT_FALSE(s->itemsLine[1]->btnOK->enable());
  EXPECT_FALSE(s->itemsLine[2]->visible());

  row.btnOK->testClick();
  std::vector<rt::Any> asked = recorder->requests(UIGoodsProduce::NAME);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].get<FilmVO>(), f) << "the model's own record";

  // A run that ends elsewhere lists again with the button back.
  model->filmProduceList.clear();
  send(UIGoodsList::UPDATE_DATA);
  EXPECT_TRUE(s->itemsLine[1]->btnOK->enable());
}

TEST_F(GoodsList, AFilmBeingBurntOrSoldIsNotDeletedAFilmInACinemaIs) {
  film(7, "英雄本色");
  film(8, "倩女幽魂");
  film(9, "胭脂扣");
  // Film 7 is being burnt, film 8 is on sale and film 9 is shown in a cinema. The dialog comes up
  // for all three, but the first two end in a message and no call.
  run(1, 7, 2, 3);
  auto sale = std::make_shared<FilmProduceSellVO>();
  sale->film_sn = 8;
  model->playerSellList.push_back(sale);
  auto show9 = std::make_shared<FilmBroadcastSellVO>();
  show9->film_sn = 9;
  model->playbroadcastList.push_back(show9);
  auto s = show();
  for (std::size_t i : {0, 1}) {
    s->itemsLine[i]->btnDel->testClick();
    EXPECT_EQ(recorder->dialogs().back(), "是否删除该作品？");
    confirm();
  }
  EXPECT_EQ(recorder->values(Notis::UI_SHOW_MSG),
            (std::vector<std::string>{"刻录、售卖中，不能删除！", "刻录、售卖中，不能删除！"}));
  EXPECT_TRUE(calls.empty());

  s->itemsLine[2]->btnDel->testClick();
  confirm();
  ASSERT_EQ(callsOf("Vr_film.delete_film").size(), 1u);
  EXPECT_EQ(callsOf("Vr_film.delete_film")[0]->args, (std::vector<rt::Value>{9}));
  EXPECT_EQ(model->filmList.size(), 3u) << "nothing goes before the reply";
  // The successful reply removes film 9 from the model and sends UPDATE_DATA once, which brings
  // the rows up to date.
  answer("Vr_film.delete_film", reply(true));
  EXPECT_EQ(model->filmList.size(), 2u);
  EXPECT_EQ(recorder->count(UIGoodsList::UPDATE_DATA), 1);
  EXPECT_EQ(names(*s), (std::vector<std::string>{"英雄本色", "倩女幽魂"}));
}

TEST_F(GoodsList, ClosingTellsTheCountdownOnlyDuringTheTutorial) {
  auto s = show();
  s->btnClose3->testClick();
  EXPECT_EQ(recorder->values(Notis::UI_HIDE), (std::vector<std::string>{"UIGoodsList"}));
  EXPECT_EQ(recorder->count("TimerPanel.Update_Nenu"), 0);

  // With this quest in status 1, closing also tells the countdown. CLOSE_MENU is a second way to
  // close and sends the same hiding notice as the button.
  quest(120106, 1);
  send(UIGoodsList::CLOSE_MENU);
  EXPECT_EQ(recorder->values(Notis::UI_HIDE), (std::vector<std::string>{"UIGoodsList", "UIGoodsList"}));
  EXPECT_EQ(recorder->names().back(), "TimerPanel.Update_Nenu") << "after the hiding";
}

}  // namespace
