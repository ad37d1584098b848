/*
 * Drives the store screen through its tabs, search field and buy buttons, and checks what it
 * lists, shows, asks and sends. A test opens the screen with show(), clicks, and reads the shelf
 * and the offer slots back as plain item ids. A purchase runs in a fixed order: the button opens a
 * dialog, confirm() accepts it, the call lands in the fixture's record, and answer() plays the
 * server's reply, whose effects are read from the recorder. The last test checks the count parsing
 * without a screen.
 */
#include <gtest/gtest.h>

#include "kx/view/ui/bag/UIItemTip.h"
#include "kx/view/ui/store/StoreRules.h"
#include "kx/view/ui/store/UIStoreMain.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TextField.h"
#include "unit/kx/view/ui/bag/ItemsFixture.h"

namespace {

using namespace kxtest;

class Store : public ItemsTest {
 protected:
  // update() stands for one showing of the screen. It selects the first tab and puts the prompt
  // back in the search field, so each test starts from that state.
  std::shared_ptr<UIStoreMain> show() {
    auto s = open<UIStoreMain>();
    EXPECT_TRUE(s->loaded());
    s->update();
    return s;
  }
  static std::vector<int> ids(const std::vector<ItemDB>& items) {
    std::vector<int> out;
    out.reserve(items.size());
    for (const auto& i : items) out.push_back(i.item_id);
    return out;
  }
  static std::vector<int> listed(const UIStoreMain& s) { return ids(*s.shown()); }
  // A hidden or empty slot gives 0 instead of being left out, so the position counts too: {1009,
  // 0} means the first slot is filled and the second is not shown.
  static std::vector<int> offered(const UIStoreMain& s) {
    std::vector<int> out;
    for (const auto& slot : s.itemsSale) out.push_back(slot->visible() && slot->item() ? slot->item()->item_id : 0);
    return out;
  }
  // The press goes to the text field inside the input and is a mouse-down alone, without a release
  // or a click.
  static void pressField(const UIStoreMain& s) {
    rt::MouseEvent e(rt::MouseEvent::MOUSE_DOWN, true, 0, 0);
    s.txtInput->textField()->dispatchEvent(e);
  }
};

TEST_F(Store, TabsListTheirFullPriceGoodsByOrderAndTheOffersStandApart) {
  auto s = show();
  ASSERT_EQ(s->itemsType.size(), 4u);
  EXPECT_EQ(s->itemsType[1]->getText(), "装备");
  EXPECT_EQ(s->itemsType[2]->getText(), "药品");
  EXPECT_EQ(s->btnSeach->text(), "搜索");
  EXPECT_TRUE(s->itemsType[0]->selected());
  // Equal orders by id; the offer and the unsold item are not on the shelf.
  EXPECT_EQ(listed(*s), (std::vector<int>{1002, 1001, 1003}));
  // Whatever their type and whether the store sells them.
  EXPECT_EQ(offered(*s), (std::vector<int>{1009, 4001}));
  EXPECT_EQ(s->txtPage->text(), "1/1");
  EXPECT_FALSE(s->itemsLine[3]->visible());

  struct Case {
    std::size_t tab;
    std::vector<int> listed;
  };
  for (const Case& c : {Case{1, {2001}}, Case{2, {}}, Case{3, {}}}) {
    s->itemsType[c.tab]->testClick();
    EXPECT_EQ(listed(*s), c.listed) << c.tab;
    EXPECT_EQ(offered(*s), (std::vector<int>{1009, 4001})) << c.tab;
  }

  // A showing goes back to the first tab.
  s->update();
  EXPECT_TRUE(s->itemsType[0]->selected());
  EXPECT_EQ(listed(*s), (std::vector<int>{1002, 1001, 1003}));

  // One offer only: the second slot is hidden.
  items({row(1001, "玫瑰花束", 1, 1, 10, 0, 1), row(1009, "珍藏红酒", 1, 1, 30, 80, 9)});
  // The table was replaced while the screen was open, and the tab click makes the slots follow it.
  s->itemsType[0]->testClick();
  EXPECT_EQ(offered(*s), (std::vector<int>{1009, 0}));
}

TEST_F(Store, TheSearchLooksInTheNamesOfEverySoldItemAndKeepsTabsAndOffers) {
  auto s = show();
  s->itemsType[1]->testClick();
  // The prompt still in the field is looked for as it stands.
  EXPECT_EQ(s->txtInput->text(), "请输入物品名称");
  s->btnSeach->testClick();
  EXPECT_TRUE(listed(*s).empty());
  EXPECT_FALSE(s->itemsLine[0]->visible());

  // Pressing the field takes the prompt away; then an empty text finds every sold item.
  pressField(*s);
  EXPECT_EQ(s->txtInput->text(), "");
  s->btnSeach->testClick();
  // The search reaches further than the tabs: 1009 is otherwise seen only as an offer and 5007 is
  // on no tab. 4001 is an offer the store does not sell, so it is absent here.
  EXPECT_EQ(listed(*s), (std::vector<int>{1001, 1002, 1003, 1009, 2001, 5007}));
  EXPECT_TRUE(s->itemsType[1]->selected());
  EXPECT_EQ(offered(*s), (std::vector<int>{1009, 4001}));

  // Pressing it again keeps what was typed.
  s->txtInput->setText("  天赋书 ");
  pressField(*s);
  s->btnSeach->testClick();
  // The spaces around the typed text do not count in the match, and a part of the name is enough:
  // the item's full name is 天赋书·武术世家.
  EXPECT_EQ(listed(*s), (std::vector<int>{5007}));
  EXPECT_EQ(s->itemsLine[0]->image->url(), "res/img/goods/5020001.jpg");

  // The next showing brings the prompt back.
  s->update();
  EXPECT_EQ(s->txtInput->text(), "请输入物品名称");
  EXPECT_TRUE(s->txtInput->enableEdit());
}

TEST_F(Store, APurchaseConfirmsTheTotalOfTheTypedCountAndNeedsTheDiamonds) {
  // One diamond short of the 72 that three pieces at 24 cost, so the two confirmations below test
  // both sides of the exact limit.
  model->playerVO.gold = 71;
  auto s = show();
  EXPECT_EQ(s->txtGold->text(), "71");
  const auto& offer = *s->itemsSale[0];
  EXPECT_EQ(offer.txtName->text(), "珍藏红酒");
  EXPECT_EQ(offer.txtCount->text(), "1");
  EXPECT_EQ(offer.txtCount->maxChars(), 3);
  EXPECT_EQ(offer.txtMoney->text(), "24");
  EXPECT_EQ(offer.image->url(), "res/img/goods/1009.jpg");
  EXPECT_EQ(offer.btnOK->text(), "购买");

  // The price shown stays that of one piece while the count changes.
  offer.txtCount->setText("3");
  offer.btnOK->testClick();
  EXPECT_EQ(Lang::stripMarks(recorder->dialogs().back()), "确定花费72钻石购买珍藏红酒*3?");
  EXPECT_EQ(recorder->dialogRecords().back().btn1, "确定");
  EXPECT_EQ(recorder->dialogRecords().back().btn2, "取消");
  EXPECT_EQ(offer.txtMoney->text(), "24");
  // The dialog opened although the diamonds were too few. The balance is checked on confirming,
  // not when the buy button is pressed.
  confirm();
  EXPECT_EQ(recorder->values(Notis::UI_SHOW_MSG), (std::vector<std::string>{"钻石不足！"}));
  EXPECT_TRUE(calls.empty());

  model->playerVO.gold = 72;
  // This accepts the same dialog again, with no new press on the button. It passes now because the
  // balance is read anew at each confirmation.
  confirm();
  ASSERT_EQ(callsOf("Vr_item.buy_mall_goods").size(), 1u);
  // The item id goes out as a number, but the count goes as the text of the field.
  EXPECT_EQ(callsOf("Vr_item.buy_mall_goods")[0]->args, (std::vector<rt::Value>{1009, "3"}));
  // Leaving the first tab before the reply makes the tab change visible: the reply's update
  // carries type 1 and must bring the first tab back.
  s->itemsType[2]->testClick();
  answer("Vr_item.buy_mall_goods", reply(true));
  EXPECT_EQ(recorder->values("UIStoreMain.UPDATE"), (std::vector<std::string>{"1"}));
  EXPECT_EQ(recorder->values(Notis::UI_SHOW_MSG).back(), "购买成功，物品已经放入您的背包！");
  const std::vector<std::string> heard = recorder->names();
  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ(heard[heard.size() - 2], "UIStoreMain.UPDATE") << "the tab before the message";
  EXPECT_TRUE(s->itemsType[0]->selected()) << "the bought item's tab";
  EXPECT_EQ(s->txtGold->text(), "71") << "not refreshed while open";
}

TEST_F(Store, AnEmptyCountCostsNothingAndIsSentAsTyped) {
  // An empty count makes a total of 0, which 0 diamonds cover, so the purchase is not refused on
  // the client and the empty text reaches the server.
  model->playerVO.gold = 0;
  auto s = show();
  const auto& row = *s->itemsLine[0];
  row.txtCount->setText("");
  EXPECT_EQ(row.total(), 0);
  row.btnOK->testClick();
  EXPECT_EQ(Lang::stripMarks(recorder->dialogs().back()), "确定花费0钻石购买法式香水*?");
  confirm();
  ASSERT_EQ(callsOf("Vr_item.buy_mall_goods").size(), 1u);
  EXPECT_EQ(callsOf("Vr_item.buy_mall_goods")[0]->args, (std::vector<rt::Value>{1002, ""}));

  // A refusal changes nothing.
  answer("Vr_item.buy_mall_goods", reply(rt::Value(), 2));
  EXPECT_EQ(recorder->count("UIStoreMain.UPDATE"), 0);
}

TEST_F(Store, AnUpdateForATypeWithoutATabChangesNothing) {
  auto s = show();
  s->itemsType[1]->testClick();
  pressField(*s);
  s->btnSeach->testClick();
  // The search leaves six items under the second tab, whose own list is only {2001}. If an ignored
  // update selected that tab again, the selection would look the same but this list would differ.
  const std::vector<int> found = listed(*s);
  // Types count from 1 and tabs from 0: type 4 selects itemsType[3]. With four tabs, these values
  // lie just outside the range at either end or beyond it.
  for (int type : {5, 0, -1, 6}) {
    send(UIStoreMain::UPDATE, rt::Value(type));
    EXPECT_TRUE(s->itemsType[1]->selected()) << type;
    EXPECT_EQ(listed(*s), found) << type;
  }
  send(UIStoreMain::UPDATE, rt::Value(4));
  EXPECT_TRUE(s->itemsType[3]->selected());
  EXPECT_TRUE(listed(*s).empty());
}

TEST_F(Store, TheShowButtonOpensTheTipWithTheItemsIdAsPicture) {
  auto s = show();
  s->txtInput->setText("天赋书");
  s->btnSeach->testClick();
  s->itemsLine[0]->btnShow->testClick();
  std::vector<rt::Any> asked = recorder->requests(UIItemTip::NAME);
  ASSERT_EQ(asked.size(), 1u);
  const rt::Value tip = asked[0].value();
  EXPECT_EQ(Lang::stripMarks(tip.get("name").toString()), "天赋书·武术世家");
  // The line's picture is named by another number (5020001 in the search test), whereas the tip is
  // handed the item's own id.
  EXPECT_EQ(tip.get("image").toInt(), 5007);
  EXPECT_EQ(Lang::stripMarks(tip.get("content").toString()), "天赋书·武术世家的说明");
}

TEST(StoreRules, TheTypedCountIsItsLeadingDigits) {
  struct Case {
    const char* typed;
    std::int64_t count;
  };
  // Reading stops at the first character that is not a digit, so "12a" is 12 and "a1" is 0.
  // Leading zeros do not matter, and fourteen nines are held at 1,000,000,000 instead of
  // overflowing.
  for (const Case& c : {Case{"", 0}, Case{"0", 0}, Case{"7", 7}, Case{"007", 7}, Case{"999", 999}, Case{"12a", 12},
                        Case{"a1", 0}, Case{"99999999999999", 1'000'000'000}})
    EXPECT_EQ(StoreRules::count(c.typed), c.count) << c.typed;
}

}  // namespace
