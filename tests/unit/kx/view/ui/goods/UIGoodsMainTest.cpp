/*
 * Tests the goods hub: the status lines it sends out, the tip for its first showings and its
 * buttons. Status text is read from the recorded notices, and the tip counts its showings in local
 * storage, which each test gets as a file in its own temporary directory.
 */
#include <gtest/gtest.h>

#include "GoodsFixture.h"
#include "kx/view/ui/goods/UIGoodsList.h"
#include "kx/view/ui/goods/UIGoodsMain.h"
#include "runtime/io/LocalStorage.h"
#include "support/TempDir.h"

namespace {

using namespace kxtest;

constexpr const char* kShowData = "TopMediatoe.SHOWDATA_MENU";  // the top bar's left panel

class GoodsMain : public GoodsTest {
 protected:
  void SetUp() override {
    AppUtil::storage = std::make_shared<rt::LocalStorage>(dir / "storage.json");
    model->playerVO.player_id = 42;
  }
  // The storage is global and its file lies in dir, so it is let go before the directory member is
  // destroyed.
  void TearDown() override { AppUtil::storage.reset(); }
  // Later notices overwrite earlier ones, so the newest status wins; the result is empty when none
  // was sent.
  std::string lastStatus() const {
    std::string out;
    for (const auto& h : recorder->heard)
      if (h.name == kShowData) out = h.body.value().at(0).toString();
    return out;
  }
  TempDir dir;
};

TEST_F(GoodsMain, StatusLinesFollowTheDepartmentAndRefreshOnEveryStockChange) {
  auto hub = open<UIGoodsMain>();
  ASSERT_TRUE(hub->loaded());
  hub->update();
  EXPECT_EQ(lastStatus(), "部门:产品部\n等级:1级\n刻录机数量:2\n刻录机品质:0\n普通CD:0/1250\n高清CD:0/6\n产品上限:0");

  model->playerVO.film_quantity = 2;
  model->playerVO.department2 = 3;
  // Stock adds finished and running discs: 100 + 300 ordinary and 1 + 4 high-definition. Film 8 is
  // still a script, and its discs count all the same.
  film(7, "英雄本色")->ordinary_quantity = 100;
  film(8, "胭脂扣", FilmStatus::SCRIPT_PUT)->paramount_quantity = 1;
  run(1, 7, 1, 300);
  run(2, 8, 2, 4);
  hub->hide();
  send(UIGoodsList::UPDATE_DATA);  // also while hidden
  EXPECT_EQ(lastStatus(),
            "部门:产品部\n等级:3级\n刻录机数量:2\n刻录机品质:0\n普通CD:400/1750\n高清CD:5/8\n产品上限:2/22");
}

TEST_F(GoodsMain, TheTipShowsAtTheFirstTwoShowingsOnly) {
  auto hub = open<UIGoodsMain>();
  for (bool shown : {true, true, false, false}) {
    hub->update();
    EXPECT_EQ(hub->secretary->visible(), shown);
    if (shown) {
      EXPECT_EQ(hub->secretary->getText(), "主人,产品部能进行普通和高画质CD的刻录。");
    }
  }
  // The count stops at 2 although update ran four times, and the player's id is part of the key.
  EXPECT_EQ(AppUtil::storage->getInt("open_goods_number_42"), 2);
}

TEST_F(GoodsMain, TheFirstButtonOpensTheReleasedFilmsTheOthersAreOff) {
  auto hub = open<UIGoodsMain>();
  ASSERT_GE(hub->itemsButton.size(), 2u);
  EXPECT_EQ(hub->itemsButton[0]->text(), "刻录光碟");
  EXPECT_TRUE(hub->itemsButton[0]->enable());
  for (std::size_t i = 1; i < hub->itemsButton.size(); ++i) EXPECT_FALSE(hub->itemsButton[i]->enable()) << i;
  hub->itemsButton[0]->testClick();
  // A press on a disabled button sends nothing, so one request is heard for the two presses.
  hub->itemsButton[1]->testClick();
  EXPECT_EQ(recorder->types(Notis::UI_SHOW), (std::vector<std::string>{"UIGoodsList"}));
}

}  // namespace
