/*
 * Drives the president's card through the shared fixture: a test fills the player model, opens the
 * card, calls update() and reads the widgets back. The header keeps the figures it took at the
 * first opening, while the department rows are rebuilt on a new showing and on the card's update
 * notification, so the two can disagree about the same level. Time comes from the fixture's clock,
 * which lets a test end an upgrade by advancing it.
 */
#include <gtest/gtest.h>

#include "PresidentFixture.h"
#include "kx/view/ui/president/UIPresidentMain.h"
#include "runtime/display/MovieClip.h"

namespace {

using namespace kxtest;

class PresidentCard : public PresidentTest {
 protected:
  PresidentCard() {
    PlayerVO& p = model->playerVO;
    p.origin_id = 12;
    p.sex = 2;
    // Holds both markup and the form of a text key, so the header check fails if the name is
    // parsed or looked up.
    p.company_name = "<b>@ui.net_error</b>";
    p.money = 123456;
    p.prestige = 310;
  }
  // Hidden rows are skipped, so the result also proves how many rows are in use.
  std::vector<std::string> rowLevels(const UIPresidentMain& card) const {
    std::vector<std::string> out;
    for (const auto& row : card.itemsLine)
      if (row->visible()) out.push_back(row->txtName->text() + " " + row->txtExp->text());
    return out;
  }
};

TEST_F(PresidentCard, TheHeaderKeepsTheFiguresOfTheFirstOpening) {
  levels({4, 4, 4, 4, 4});
  auto card = open<UIPresidentMain>();
  ASSERT_TRUE(card->loaded());
  card->update();
  EXPECT_EQ(card->image->url(), "res/img/head/122.jpg");
  EXPECT_EQ(card->txtName->text(), "<b>@ui.net_error</b>") << "a company name is shown as typed";
  EXPECT_EQ(card->txtCashMoney->text(), "123456");
  EXPECT_EQ(card->txtPrestige->text(), "310");
  EXPECT_EQ(card->mcStar->value(), 4);
  EXPECT_EQ(card->itemsBtn1->text(), "公司信息");
  EXPECT_FALSE(card->itemsBtn1->enable());
  EXPECT_FALSE(card->itemsBtn2->enable());

  model->playerVO.money = 5;
  model->playerVO.prestige = 9999;
  model->playerVO.department1 = 5;
  // Hiding and updating stands for a second showing of the same card.
  card->hide();
  card->update();
  EXPECT_EQ(card->txtCashMoney->text(), "123456");
  EXPECT_EQ(card->txtPrestige->text(), "310");
  EXPECT_EQ(card->mcStar->value(), 4);
  EXPECT_EQ(card->itemsLine[0]->txtLV->text(), "5") << "the rows are built afresh";
}

TEST_F(PresidentCard, RowsShowAnEndedUpgradeAtTheNextRebuild) {
  levels({3, 3, 3, 3, 3});
  model->playerVO.department1_uptime = kNow + 3600;
  auto card = open<UIPresidentMain>();
  card->update();
  ASSERT_EQ(card->itemsLine.size(), 5u);
  EXPECT_EQ(rowLevels(*card),
            (std::vector<std::string>{"总裁室 3/10", "产品部 3/10", "影视部 3/10", "明星部 3/10", "人事部 3/10"}));
  for (const auto& row : card->itemsLine) EXPECT_FALSE(row->btnOK->enable());
  EXPECT_EQ(card->txtPage->text(), "1/1");

  // The clock counts milliseconds and the end time seconds; this lands exactly on the end, which
  // already counts as ended.
  clock.advance(3600 * 1000LL);
  EXPECT_EQ(card->itemsLine[0]->txtLV->text(), "3") << "nothing changes until the rows are rebuilt";
  send(UIPresidentMain::UIPresidentMain_UPDATA);
  EXPECT_EQ(card->itemsLine[0]->txtLV->text(), "4");
  EXPECT_EQ(card->itemsLine[0]->expMC->movieClip()->currentFrame(), 4);
  // The office now counts as 4 against 3 elsewhere, so it has to wait while the others may rise.
  EXPECT_FALSE(card->itemsLine[0]->btnOK->enable());
  for (std::size_t i = 1; i < 5; ++i) EXPECT_TRUE(card->itemsLine[i]->btnOK->enable()) << i;

  card->itemsLine[2]->btnOK->testClick();
  auto asked = recorder->requests("UIPresidentDepartmentUpdata");
  ASSERT_EQ(asked.size(), 1u);
  auto record = asked[0].get<DepartmentVO>();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->department_id, 3);
  EXPECT_EQ(record->level, 3);
}

TEST_F(PresidentCard, TheHeadIsTheOriginFollowedByTheSex) {
  struct Case {
    int origin, sex, head;
  };
  // The sex is appended as a digit, 12 and 2 giving 122. An origin of 0 or below gives -1, as does
  // one too large to take another digit in an int.
  for (const Case& c :
       {Case{12, 2, 122}, Case{1, 1, 11}, Case{6, 2, 62}, Case{0, 0, -1}, Case{-1, 2, -1}, Case{2147483647, 2, -1}}) {
    PlayerVO p;
    p.origin_id = c.origin;
    p.sex = c.sex;
    EXPECT_EQ(UIPresidentMain::headOf(p), c.head) << c.origin << " " << c.sex;
  }
}

}  // namespace
