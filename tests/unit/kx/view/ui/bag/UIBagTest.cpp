/*
 * Drives the bag screen and the item tip with stacks put straight into the player model, then
 * reads the result from the widgets, the recorder and the recorded server calls. Stacks go in
 * before the screen is shown, and a later change is followed by a notification that makes the open
 * screen list again. A deletion passes through three steps a test controls one by one: the click,
 * the dialog's answer and the server's reply.
 */
#include <gtest/gtest.h>

#include "ItemsFixture.h"
#include "kx/control/UpdateUserCommand.h"
#include "kx/view/ui/bag/UIBag.h"
#include "kx/view/ui/bag/UIItemTip.h"
#include "kx/view/ui/star/UIStarActorList.h"

namespace {

using namespace kxtest;

class Bag : public ItemsTest {
 protected:
  // Add the stacks for the first listing before this call, because the lists are read back right
  // after it.
  std::shared_ptr<UIBag> show() {
    auto s = open<UIBag>();
    EXPECT_TRUE(s->loaded());
    s->update();
    return s;
  }
  // Serial numbers, not item ids, so two stacks of the same item can be told apart.
  static std::vector<int> listed(const UIBag& s) {
    std::vector<int> out;
    for (const auto& st : *s.shown()) out.push_back(st->item_sn);
    return out;
  }
};

TEST_F(Bag, TabsListTheStacksOfTheirTypeInListOrder) {
  stack(1, 1003, 2);
  stack(2, 9999, 4);  // no table row
  stack(3, 1001, 0);  // none left
  stack(4, 2001, 1);
  stack(5, 1001, 6);
  stack(6, 5007, 1);
  auto s = show();
  ASSERT_EQ(s->itemsType.size(), 5u);
  EXPECT_EQ(s->itemsType[1]->getText(), "药品");
  EXPECT_EQ(s->itemsType[4]->getText(), "天赋书");
  EXPECT_EQ(s->btnTidy->text(), "整理");
  EXPECT_FALSE(s->btnTidy->enable());
  EXPECT_EQ(s->btnOK->text(), "关闭");
  // Stacks 2 and 3 drop out, 4 and 6 belong to other tabs. Item 1003 stays ahead of 1001 because
  // its stack was added first, not by id.
  EXPECT_EQ(listed(*s), (std::vector<int>{1, 5}));

  const auto& row = *s->itemsLine[0];
  EXPECT_EQ(row.txtName->text(), "黑胶唱片");
  EXPECT_EQ(row.txtContent->text(), "黑胶唱片的说明");
  EXPECT_EQ(row.txtCount->text(), "2");
  EXPECT_EQ(row.image->url(), "res/img/goods/1003.jpg");
  EXPECT_EQ(row.btnDel->text(), "删除");
  EXPECT_FALSE(row.btnUse->visible()) << "only on talent books";
  // Two stacks are listed, so the third line has nothing to show.
  EXPECT_FALSE(s->itemsLine[2]->visible());

  struct Case {
    std::size_t tab;
    std::vector<int> listed;
  };
  // Tab n lists item type n + 1: tab 1 has stack 4 of type 2, tab 4 has stack 6 of type 5.
  for (const Case& c : {Case{1, {4}}, Case{2, {}}, Case{3, {}}, Case{4, {6}}}) {
    s->itemsType[c.tab]->testClick();
    EXPECT_EQ(listed(*s), c.listed) << c.tab;
  }
  EXPECT_TRUE(s->itemsLine[0]->btnUse->visible());
  EXPECT_EQ(s->itemsLine[0]->btnUse->text(), "使用");
  // The picture comes from item_image, which differs from the item id 5007 here.
  EXPECT_EQ(s->itemsLine[0]->image->url(), "res/img/goods/5020001.jpg");

  // A merged item list shows the first tab again; so does a showing.
  stack(7, 1002, 1);
  send(UpdateUserCommand::UIDATE_ITEM_LIST);
  EXPECT_TRUE(s->itemsType[0]->selected());
  // Stack 7 goes to the end although its row has the lowest order value, 1, of the three items.
  EXPECT_EQ(listed(*s), (std::vector<int>{1, 5, 7}));
}

TEST_F(Bag, UsingATalentBookClosesTheBagBeforeTheActorListOpensWithTheStack) {
  auto book = stack(6, 5007, 1);
  auto s = show();
  s->itemsType[4]->testClick();
  // Drops what the opening recorded, so the exact list below holds only what the click caused.
  recorder->clear();
  s->itemsLine[0]->btnUse->testClick();
  EXPECT_EQ(recorder->lines(), (std::vector<std::string>{"UI_HIDE:bag", "show:UIStarActorList:"}));
  std::vector<rt::Any> asked = recorder->requests(UIStarActorList::NAME);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].get<ItemVO>(), book) << "the model's own stack";
}

TEST_F(Bag, ADeletionAfterTheReplyTakesTheWholeStackAndShowsItsTab) {
  stack(1, 1001, 1);
  stack(4, 2001, 5);
  stack(8, 2001, 2);
  auto s = show();
  s->itemsType[1]->testClick();
  s->itemsLine[0]->btnDel->testClick();
  EXPECT_EQ(recorder->dialogs().back(), "<html><font size='38'>是否删除该物品？</font></html>");
  // Leaves the tab of the stack before confirming, so that the selection of tab 1 at the end must
  // come from the deletion.
  s->itemsType[0]->testClick();
  confirm();
  ASSERT_EQ(callsOf("Vr_item.delete_item").size(), 1u);
  // The argument is the stack's serial number, not its item id 2001 or its quantity 5.
  EXPECT_EQ(callsOf("Vr_item.delete_item")[0]->args, (std::vector<rt::Value>{4}));
  EXPECT_EQ(model->itemList.size(), 3u) << "nothing goes before the reply";

  // A refusal changes nothing.
  answer("Vr_item.delete_item", reply(rt::Value(), 1));
  EXPECT_EQ(model->itemList.size(), 3u);
  EXPECT_EQ(recorder->count("UIBag.UPDATA_BUG"), 0);

  confirm();
  answer("Vr_item.delete_item", reply(true));
  ASSERT_EQ(model->itemList.size(), 2u);
  EXPECT_EQ(model->itemList[1]->item_sn, 8);
  // The value sent is the item type of the deleted stack; type 2 selects tab 1.
  EXPECT_EQ(recorder->values("UIBag.UPDATA_BUG"), (std::vector<std::string>{"2"}));
  EXPECT_TRUE(s->itemsType[1]->selected());
  EXPECT_EQ(listed(*s), (std::vector<int>{8}));
}

// Type t belongs to tab t - 1 and there are five tabs, so 0 and 6 lie just outside the range and
// -3 well below it. The valid type 1 at the end shows that the same notification does switch tabs.
TEST_F(Bag, AnUpdateForATypeWithoutATabChangesNothing) {
  stack(1, 1001, 1);
  stack(4, 2001, 5);
  auto s = show();
  s->itemsType[1]->testClick();
  for (int type : {0, 6, -3}) {
    send(UIBag::UPDATA_BUG, rt::Value(type));
    EXPECT_TRUE(s->itemsType[1]->selected()) << type;
    EXPECT_EQ(listed(*s), (std::vector<int>{4})) << type;
  }
  send(UIBag::UPDATA_BUG, rt::Value(1));
  EXPECT_EQ(listed(*s), (std::vector<int>{1}));
}

TEST_F(Bag, TheItemTipShowsItsRecordAtEveryShowing) {
  auto tip = open<UIItemTip>(rt::Any(UIItemTip::record("珍藏红酒", 1009, "好酒")));
  tip->update();
  EXPECT_EQ(tip->txtName->text(), "珍藏红酒");
  EXPECT_EQ(tip->txtContent->text(), "好酒");
  EXPECT_EQ(tip->image->url(), "res/img/goods/1009.jpg");
  // Reward codes: the three tiers of talent book have their items' pictures.
  struct Case {
    int code;
    const char* url;
  };
  for (const Case& c : {Case{-11, "res/img/goods/5010001.jpg"}, Case{-13, "res/img/goods/5030001.jpg"},
                        Case{-2, "res/img/goods/-2.jpg"}}) {
    // The tip stays open and takes a new record, so update() has to follow setData() before the
    // widgets are read.
    tip->setData(rt::Any(UIItemTip::record("钻石", c.code, "")));
    tip->update();
    EXPECT_EQ(tip->image->url(), c.url);
  }
  EXPECT_EQ(tip->txtContent->text(), "");
}

}  // namespace
