/*
 * Drives the actor sheet and the biography panel on the star fixture's tables and reads back their
 * texts and button states. An actor, a table row or a text goes in as the screen's data, and
 * update() then fills the widgets, so it has to follow each opening or change of data. Clicks on
 * the page buttons change only what is visible until the next update() returns to the left page.
 * The biography is not opened directly: the sheet sends a request that the recorder keeps.
 */
#include <gtest/gtest.h>

#include "StarFixture.h"
#include "kx/proxy/util/ActorUtil.h"
#include "kx/proxy/vo/ActorDB.h"
#include "kx/view/ui/star/UICheckActorDetailed.h"
#include "kx/view/ui/star/UIStarActorLife.h"
#include "runtime/display/TextField.h"

namespace {

using namespace kxtest;

class ActorSheet : public StarTest {
 protected:
  std::shared_ptr<UICheckActorDetailed> sheet(const std::shared_ptr<ActorVO>& a) {
    auto s = open<UICheckActorDetailed>(rt::Any(a));
    s->update();
    return s;
  }
  // Lists the talent names on the right page. A row counts only if it is visible and has data, and
  // the marks are stripped so that plain names can be compared.
  static std::vector<std::string> rowsShown(UICheckActorDetailed& s) {
    std::vector<std::string> out;
    for (const auto& row : s.itemsLine)
      if (row->visible() && !row->data().value().toString().empty())
        out.push_back(Lang::stripMarks(row->btnOK->text()));
    return out;
  }
};

TEST_F(ActorSheet, TheLeftPageFillsTheTwentyFourLines) {
  auto a = actor(5, "陈美玲", "3");
  a->sex = 2;
  a->exp = 120;
  a->growth = 1.15;
  a->talent3 = 31;
  auto s = sheet(a);
  ASSERT_EQ(s->itemsType.size(), 24u);
  // The fixture stores an hp of 40, but the sheet shows the figure that ActorUtil works out, so
  // the test asks the same function.
  const int hp = ActorUtil::getHP(*a);
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "陈美玲"},
      {2, "经验"},
      {3, "120/850"},
      {4, "体力"},
      {5, std::to_string(hp) + "/106"},
      {7, "1.15"},
      {8, "性别：女"},
      {9, "级别：3"},
      {10, "状态：空闲"},
      {11, "身价：0"},
      {13, "存活天数：0"},
      {15, "（熟练度）"},
      {16, "演技：" + rt::Value(ActorUtil::getcompletion1(*a)).toString() + "（" +
               rt::Value(ActorUtil::getProficiency1(*a)).toString() + "）"},
      {23, "动作：186"},  // the learned talent's bonus 5 as the factor 1 + 5
  };
  for (const auto& [line, text] : expected) EXPECT_EQ(s->itemsType[line - 1]->text(), text) << "line " << line;
}

TEST_F(ActorSheet, ThePageButtonsSwapTheTwoPagesAndEveryShowingStartsOnTheLeft) {
  auto s = sheet(actor(5, "陈美玲", "3,7"));
  EXPECT_FALSE(s->btnLeft->visible());
  EXPECT_TRUE(s->btnRigth->visible());
  EXPECT_TRUE(s->bg->visible());
  EXPECT_FALSE(s->dragPage->visible());
  EXPECT_FALSE(s->txtTip->visible());

  click(s->btnRigth);
  EXPECT_TRUE(s->btnLeft->visible());
  EXPECT_FALSE(s->btnRigth->visible());
  EXPECT_FALSE(s->bg->visible());
  EXPECT_FALSE(s->lifeBtn->visible());
  EXPECT_TRUE(s->dragPage->visible());
  EXPECT_FALSE(s->txtTip->visible());
  EXPECT_EQ(rowsShown(*s), (std::vector<std::string>{"身手敏捷", "武术世家"}));
  EXPECT_EQ(Lang::stripMarks(s->itemsLine[1]->txtName->text()), "自幼习武，动作+10。");

  click(s->btnLeft);
  EXPECT_TRUE(s->bg->visible());
  click(s->btnRigth);
  // No click on the left button comes first: update() alone has to bring back the left page.
  s->update();
  EXPECT_TRUE(s->bg->visible());
  EXPECT_FALSE(s->dragPage->visible());
}

// The tip depends on the talent text being empty, not on the rows: "99" gives no row and no tip
// either. The comma at the end of "7," adds no row.
TEST_F(ActorSheet, TalentsTheSheetCannotNameLeaveNoRow) {
  struct Case {
    std::string talents;
    std::vector<std::string> rows;
    bool tip;
  };
  for (const auto& c : {Case{"", {}, true}, Case{"3,99", {"身手敏捷"}, false}, Case{"99", {}, false},
                        Case{"7,", {"武术世家"}, false}}) {
    auto s = sheet(actor(5, "陈美玲", c.talents));
    click(s->btnRigth);
    EXPECT_EQ(rowsShown(*s), c.rows) << c.talents;
    EXPECT_EQ(s->txtTip->visible(), c.tip) << c.talents;
    if (c.tip) {
      EXPECT_EQ(s->txtTip->text(), "该明星尚未激活任何技能。");
    }
    // Removing the screen lets the next case open it anew under the same NAME.
    facade.removeMediator(UICheckActorDetailed::NAME);
  }
}

// The text is looked up by actor_id: 1001 has a row with a description, while 4242 has none and so
// gets no button.
TEST_F(ActorSheet, TheBiographyIsOfferedOnlyForAnActorOfTheTable) {
  auto known = sheet(actor(5, "黄志明"));
  ASSERT_TRUE(known->lifeBtn->visible());
  click(known->lifeBtn);
  auto asked = recorder->requests(UIStarActorLife::NAME);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].value().toString(), "茶餐厅伙计出身。");
  facade.removeMediator(UICheckActorDetailed::NAME);

  auto unknown = sheet(actor(6, "无名氏", "", 4242));
  EXPECT_FALSE(unknown->lifeBtn->visible());
}

// The sheet makes its own actor from the table row, with number 0 because the company does not own
// it. Without learned talents the factor is 1, so talent3 stays 31.
TEST_F(ActorSheet, ACandidateFromTheActorTableIsShownAsNotYetOwned) {
  ActorDB row;
  row.actor_id = 1001;
  row.actor_name = "黄志明";
  row.talent3 = 31;
  row.sex = 1;
  auto s = open<UICheckActorDetailed>(rt::Any(std::make_shared<ActorDB>(row)));
  s->update();
  ASSERT_TRUE(s->actor());
  EXPECT_EQ(s->actor()->actor_sn, 0);
  EXPECT_EQ(s->itemsType[0]->text(), "黄志明");
  EXPECT_EQ(s->itemsType[2]->text(), "0/0");  // no level curve before recruitment
  EXPECT_EQ(s->itemsType[22]->text(), "动作：31");
  EXPECT_TRUE(s->lifeBtn->visible());
}

TEST_F(ActorSheet, TheBiographyShowsItsTextAsTypedAndHidesWithoutOne) {
  // Tags and a text that looks like a language key must both come through unchanged, so the field
  // may neither read HTML nor look the key up.
  auto panel = open<UIStarActorLife>(rt::Any(rt::Value("<html><b>@ui.net_error</b></html>")));
  panel->update();
  EXPECT_TRUE(panel->txtComp->visible());
  EXPECT_EQ(panel->txtComp->text(), "<html><b>@ui.net_error</b></html>");
  EXPECT_FALSE(panel->txtComp->textField()->isHtml());
  panel->setData(rt::Any());
  panel->update();
  EXPECT_FALSE(panel->txtComp->visible());
}

}  // namespace
