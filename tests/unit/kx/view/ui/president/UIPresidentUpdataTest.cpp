/*
 * Checks the upgrade dialog from its figures to what follows the server's answer. A test sets the
 * company's levels, opens the dialog with a record naming the department, presses the button and,
 * where a call goes out, feeds it a reply. The outcome is read from the sent calls and the
 * recorded notifications, whose order matters on success.
 */
#include <gtest/gtest.h>

#include "PresidentFixture.h"
#include "kx/view/ui/president/UIPresidentUpdata.h"

namespace {

using namespace kxtest;

class UpgradeDialog : public PresidentTest {
 protected:
  std::shared_ptr<UIPresidentUpdata> dialogFor(int department, int recordLevel) {
    auto d = std::make_shared<DepartmentVO>();
    d->department_id = department;
    d->level = recordLevel;
    auto dialog = open<UIPresidentUpdata>(rt::Any(d));
    dialog->update();
    return dialog;
  }
};

TEST_F(UpgradeDialog, FiguresOfTheOfficeAndOfAnotherDepartment) {
  levels({4, 4, 4, 4, 4});
  struct Case {
    int department;
    const char* name;
    const char* gain;
    const char* condition;
    const char* cost;
  };
  // With every level at 4 the conditions speak of level 5. The office also needs prestige 410 and
  // costs 240000, twice the 120000 of the other two.
  const Case cases[] = {
      {1, "总裁室", "提升各部门等级上限。", "总裁室等级达到5\n级公司声望达到410", "240000"},
      {2, "产品部", "提升刻印机数量、普通CD数量上限、高品质CD数量上限及产品上限", "总裁室等级达到5", "120000"},
      {5, "人事部", "暂无", "总裁室等级达到5", "120000"},
  };
  for (const Case& c : cases) {
    // The record's level is stale on purpose: the dialog reads the company's afresh.
    auto dialog = dialogFor(c.department, 1);
    EXPECT_EQ(dialog->txtName->text(), c.name);
    EXPECT_EQ(dialog->txtLevel->text(), "4");
    EXPECT_EQ(dialog->txtContent1->text(), c.gain);
    EXPECT_EQ(dialog->txtContent2->text(), c.condition);
    EXPECT_EQ(dialog->txtMoney->text(), c.cost);
    EXPECT_EQ(dialog->txtTime->text(), "01:00:00");
    EXPECT_EQ(dialog->btnOK->text(), "确定升级");
    // Takes the dialog out so that the next case can open a new one under the same name.
    facade.removeMediator(UIPresidentUpdata::NAME);
  }
}

TEST_F(UpgradeDialog, FiveRunningProcessesAreRefusedWithoutACall) {
  levels({3, 3, 3, 3, 3});
  auto dialog = dialogFor(1, 3);
  // Filled after the dialog is open, so the limit has to be read at the press, not at the opening.
  for (int i = 0; i < 5; ++i) model->triggerList.emplace_back(std::make_shared<WorkVO>());
  dialog->btnOK->testClick();
  EXPECT_TRUE(callsOf("Vr_player.upgrade_department").empty());
  EXPECT_EQ(recorder->values(Notis::UI_SHOW_MSG), (std::vector<std::string>{"您当前的进程已满，不可以增加新的进程。"}));

  model->triggerList.pop_back();
  // The same dialog is pressed again: the local refusal must leave its button usable.
  dialog->btnOK->testClick();
  auto sent = callsOf("Vr_player.upgrade_department");
  ASSERT_EQ(sent.size(), 1u) << "four are not full";
  EXPECT_EQ(sent[0]->args, (std::vector<rt::Value>{rt::Value(1)}));
}

TEST_F(UpgradeDialog, SuccessRebuildsTheCountdownsAndTheCardThenCloses) {
  levels({4, 3, 3, 3, 3});
  auto dialog = dialogFor(2, 3);
  dialog->btnOK->testClick();
  answer("Vr_player.upgrade_department", reply(obj({{"errno", 1}, {"errmsg", "PHP:资金不足"}}), 1));
  settle();
  EXPECT_EQ(recorder->count("TimerPanel.Update_Nenu"), 0) << "a refusal changes nothing";
  EXPECT_EQ(recorder->count(Notis::UI_HIDE), 0);

  // Drops what the refusal recorded, so the full list below belongs to the success alone.
  recorder->clear();
  dialog->btnOK->testClick();
  answer("Vr_player.upgrade_department", reply(true));
  settle();
  // The countdowns and the card are told before the dialog hides; the comparison is exact, so an
  // extra or reordered notification fails.
  EXPECT_EQ(recorder->lines(), (std::vector<std::string>{"TimerPanel.Update_Nenu:", "UIPresidentMain_UPDATA:",
                                                         "UI_HIDE:UIPresidentDepartmentUpdata"}));
}

}  // namespace
