// The personnel department: its hub's lines, the roster by kind with its refresh rules, and
// dismissing with the confirm.

#include <gtest/gtest.h>

#include "PersonnelFixture.h"
#include "kx/control/UpdateUserCommand.h"
#include "kx/util/DialogRecord.h"
#include "kx/view/ui/personnel/UIPersonnelEmployeesList.h"
#include "kx/view/ui/personnel/UIPersonnelMain.h"
#include "runtime/display/TextField.h"
#include "runtime/io/LocalStorage.h"
#include "support/TempDir.h"

namespace {

using namespace kxtest;
using U = UpdateUserCommand;

class Roster : public PersonnelTest {
 protected:
  std::shared_ptr<UIPersonnelEmployeesList> show() {
    auto s = open<UIPersonnelEmployeesList>();
    EXPECT_TRUE(s->loaded());
    s->update();
    return s;
  }
  // Reads visible rows only, because a row without a person stays in itemsLine and is merely
  // hidden. Marks are stripped so that the result compares with the plain name.
  static std::vector<std::string> names(const UIPersonnelEmployeesList& s) {
    std::vector<std::string> out;
    for (const auto& row : s.itemsLine)
      if (row->visible()) out.push_back(Lang::stripMarks(row->txtName->text()));
    return out;
  }
  static std::vector<std::string> column(const Items<UIText>& texts) {
    std::vector<std::string> out;
    for (const auto& t : texts) out.push_back(t->text());
    return out;
  }
  // Accepts the newest dialog by running its callback, which is what sends the dismissal. A failed
  // ASSERT leaves only this helper, not the test that called it.
  void confirm() {
    std::vector<DialogRecord> d = recorder->dialogRecords();
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.back().content, "是否解雇该员工？");
    ASSERT_TRUE(d.back().rhand);
    d.back().rhand({});
  }
};

// The nine texts run down the left column and then the right: talents 1 and 3, proficiency and pay
// come first, talents 2 and 4 and the efficiency later. That is why talents 35, 20, 12, 8 are
// expected as "35", "12" and then "20", "8". The scout goes through the same row after the
// director, so whatever the director left in the fifth line has to be cleared.
TEST_F(Roster, RowsShowEachKindsNineLines) {
  auto d = staff(model->directorList, 11);
  d->director_name = "<i>导演</i>";
  d->talent1 = 35;
  d->talent2 = 20;
  d->talent3 = 12;
  d->talent4 = 8;
  d->proficiency = 3;
  d->efficiency = 90;
  auto c = staff(model->searcherList, 12);
  c->searcher_name = "阿辉";
  c->talent1 = 5;
  c->talent3 = 7;
  c->efficiency = 95;
  auto s = show();
  s->itemsType[0]->testClick();
  const auto& row = *s->itemsLine[0];
  EXPECT_EQ(Lang::stripMarks(row.txtName->text()), "<i>导演</i>");
  EXPECT_FALSE(row.txtName->textField()->isHtml()) << "a name is never markup";
  EXPECT_EQ(row.mcStar->value(), 4);
  EXPECT_EQ(column(row.itemsType), (std::vector<std::string>{"演技倾向：", "动作倾向：", "熟练：", "薪水：", "擅长：",
                                                             "外形倾向：", "搞笑倾向：", "效率：", "合约："}));
  EXPECT_EQ(column(row.itemsTxt),
            (std::vector<std::string>{"35", "12", "3", "待定", "外形", "20", "8", "90%", "0/天"}));
  EXPECT_FALSE(row.btnRenewal->enable());
  EXPECT_FALSE(row.btnProp->enable());
  EXPECT_TRUE(row.btnDismiss->enable());
  EXPECT_FALSE(s->itemsLine[1]->visible());

  s->itemsType[3]->testClick();
  EXPECT_EQ(column(row.itemsType)[4], " ") << "a scout's fifth line";
  EXPECT_EQ(column(row.itemsTxt), (std::vector<std::string>{"5", "7", "0", "空闲", "", "0", "0", "95%", "0/天"}));
}

// Button indexes count from 0 while selectedType counts from 1, so button 1, the scenarists, gives
// selectedType 2, and the actors are type 3.
TEST_F(Roster, TheActorsTabComesBackAtEachShowingAndOnStaffListsButNotOnScenarists) {
  staff(model->actorList, 1)->actor_name = "李小龙";
  staff(model->scenaristList, 2)->scenarist_name = "倪匡";
  auto s = show();
  EXPECT_EQ(s->selectedType, 3);
  EXPECT_EQ(names(*s), (std::vector<std::string>{"李小龙"}));
  struct Case {
    const char* note;
    int tab;
  };
  const Case cases[] = {{U::UPDATE_SCENARIST_LIST, 2},
                        {U::UPDATE_ACTOR_LIST, 3},
                        {U::UPDATE_DIRECTOR_LIST, 3},
                        {U::UPDATE_SEARCHER_LIST, 3},
                        {U::UPDATE_SEARCH_LIST, 3}};
  for (const Case& c : cases) {
    // Starting from the scenarists before each notice makes the jump back to the actors
    // observable; starting from the actors, a notice that did nothing would pass as well.
    s->itemsType[1]->testClick();
    send(c.note);
    EXPECT_EQ(s->selectedType, c.tab) << c.note;
  }
  s->hide();
  // The body is a button index, so 1 presses the scenarists' button and selectedType becomes 2.
  send(UIPersonnelEmployeesList::UPDATE_DATA, rt::Value(1));  // also while hidden
  EXPECT_EQ(s->selectedType, 2);
  EXPECT_EQ(names(*s), (std::vector<std::string>{"倪匡"}));
  send(UIPersonnelEmployeesList::UPDATE_DATA, rt::Value(9));
  send(UIPersonnelEmployeesList::UPDATE_DATA);
  EXPECT_EQ(s->selectedType, 2) << "an index past the tabs or none presses nothing";
}

// Follows one dismissal through click, confirm, call and reply. The record leaves the model only
// on a true reply, and the tab stays on the scenarists afterwards.
TEST_F(Roster, ADismissalRemovesThePersonAfterTheServerAgrees) {
  staff(model->scenaristList, 5)->scenarist_name = "倪匡";
  staff(model->scenaristList, 6)->scenarist_name = "黄霑";
  auto s = show();
  s->itemsType[1]->testClick();
  s->itemsLine[0]->btnDismiss->testClick();
  confirm();
  ASSERT_EQ(callsOf("Vr_worker.dismiss_scenarist").size(), 1u);
  EXPECT_EQ(callsOf("Vr_worker.dismiss_scenarist")[0]->args, (std::vector<rt::Value>{5}));
  EXPECT_EQ(model->scenaristList.size(), 2u) << "nothing goes before the reply";
  answer("Vr_worker.dismiss_scenarist", reply(true));
  ASSERT_EQ(model->scenaristList.size(), 1u);
  EXPECT_EQ(model->scenaristList[0]->scenarist_sn, 6);
  EXPECT_EQ(s->selectedType, 2);
  EXPECT_EQ(names(*s), (std::vector<std::string>{"黄霑"}));
  // The order matters: the roster is told to redraw first, then the actor icons. Only the last two
  // notices are compared, since earlier ones come from opening the screen and the dialog.
  const std::vector<std::string> after = {"UIEmployeesList.UPDATE_DATA", "ActorIcaonPanel.UPDATE_ACTOR_ICON"};
  std::vector<std::string> heard = recorder->names();
  EXPECT_EQ(std::vector<std::string>(heard.end() - 2, heard.end()), after);

  s->itemsLine[0]->btnDismiss->testClick();
  confirm();
  // An empty value with code 3 is the refusal, so the person stays in the model and in the row.
  answer("Vr_worker.dismiss_scenarist", reply(rt::Value(), 3));
  EXPECT_EQ(model->scenaristList.size(), 1u) << "a refusal changes nothing";
  EXPECT_EQ(names(*s), (std::vector<std::string>{"黄霑"}));
}

// The person to remove has to be found by serial when the reply arrives. The record the row held
// for serial 2 is no longer in the list, so comparing pointers would remove nobody.
TEST_F(Roster, ADismissalAfterAReloadTakesOutTheSameSerialAndNothingElse) {
  auto kept = staff(model->actorList, 1);
  staff(model->actorList, 2);
  auto s = show();
  s->itemsLine[1]->btnDismiss->testClick();
  confirm();
  // The player was reloaded while the call was out: new records, one of them the same person.
  model->actorList.clear();
  model->actorList.push_back(kept);
  auto again = std::make_shared<ActorVO>();
  again->actor_sn = 2;
  model->actorList.push_back(again);
  staff(model->actorList, 3);
  answer("Vr_worker.dismiss_actor", reply(true));
  std::vector<int> sns;
  for (const auto& a : model->actorList) sns.push_back(a->actor_sn);
  EXPECT_EQ(sns, (std::vector<int>{1, 3}));

  // A person no longer listed at all: nothing is removed.
  s->itemsLine[0]->btnDismiss->testClick();
  confirm();
  // Serial 1 disappears while its dismissal is out, which leaves serial 3 at index 0. Removing by
  // the clicked row's index would take out serial 3 instead.
  model->actorList.erase(model->actorList.begin());
  answer("Vr_worker.dismiss_actor", reply(true));
  ASSERT_EQ(model->actorList.size(), 1u);
  EXPECT_EQ(model->actorList[0]->actor_sn, 3);
}

// A hidden row keeps its button, so a click on it must find no record and ask nothing.
TEST_F(Roster, AnEmptyListHidesEveryRow) {
  auto s = show();
  for (const auto& row : s->itemsLine) EXPECT_FALSE(row->visible());
  s->itemsLine[0]->btnDismiss->testClick();
  EXPECT_TRUE(recorder->dialogRecords().empty());
}

// Gives the hub a storage file of its own for its counter. TearDown drops the global store before
// the member dir is destroyed, so the store goes before its directory.
class PersonnelHub : public PersonnelTest {
 protected:
  void SetUp() override { AppUtil::storage = std::make_shared<rt::LocalStorage>(dir / "storage.json"); }
  void TearDown() override { AppUtil::storage.reset(); }
  // Keeps overwriting the result while it walks the notices, so the latest status text wins; with
  // none sent it is empty.
  std::string lastStatus() const {
    std::string out;
    for (const auto& h : recorder->heard)
      if (h.name == "TopMediatoe.SHOWDATA_MENU") out = h.body.value().at(0).toString();
    return out;
  }
  TempDir dir;
};

// The three cases fit a gain of 10% times the level plus 10%: level 1 gives 20.0%, level 5 gives
// 60.0% and level 10 gives 110.0%.
TEST_F(PersonnelHub, ItsLinesFollowThePersonnelLevelAndItsFirstButtonOpensTheRoster) {
  auto hub = open<UIPersonnelMain>();
  ASSERT_TRUE(hub->loaded());
  const std::pair<int, const char*> cases[] = {{1, "20.0%"}, {5, "60.0%"}, {10, "110.0%"}};
  for (auto [level, gain] : cases) {
    model->playerVO.department5 = level;
    hub->update();
    EXPECT_EQ(lastStatus(), "部门:人事部\n等级:" + std::to_string(level) + "级\n情报刺探:否\n工作效益增益:" + gain);
  }
  // Three updates ran in the loop, yet the counter reads 2: it stops there. The key ends in the
  // player id, so another company has its own count.
  EXPECT_EQ(AppUtil::storage->getInt("open_personnel_number_42"), 2);
  hub->itemsButton[0]->testClick();
  EXPECT_EQ(recorder->types(Notis::UI_SHOW), (std::vector<std::string>{"UIEmployeesList"}));
  hub->itemsButton[1]->testClick();
  hub->itemsButton[2]->testClick();
  // The count is still 1 from the first button, so the other two opened nothing.
  EXPECT_EQ(recorder->count(Notis::UI_SHOW), 1);
}

}  // namespace
