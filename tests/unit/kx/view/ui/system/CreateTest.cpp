/*
 * Takes the two creation screens through what a new player does: choosing, naming, sending and
 * being answered. Clicks change the screen's own state, a valid name turns the confirm button into
 * one server call, and only the reply makes the screen send notifications, which the recorder
 * keeps in order. The tables must be in place before a screen opens, since its texts come from
 * them, and the company screen also needs a player who already has a role. Both screens are shown
 * again for another account, so update() has to clear what the last one left.
 */
#include <gtest/gtest.h>

#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"
#include "kx/util/FilterUtil.h"
#include "kx/view/ui/system/UICreateCompany.h"
#include "kx/view/ui/system/UICreateRole.h"
#include "runtime/display/MouseEvent.h"
#include "support/NewPlayer.h"
#include "support/ScreenFixture.h"
#include "support/Values.h"

namespace {

using namespace kxtest;

using Heard = std::vector<std::string>;

// The game's answer to the oldest open call.
rt::Value ok(rt::Value data) { return obj({{"errno", 0}, {"data", std::move(data)}}); }

// A bare mouse-down on the input's content is enough here: it is what empties the field while the
// placeholder is still in it.
void press(UIText& input) {
  rt::MouseEvent e(rt::MouseEvent::MOUSE_DOWN, true, 0, 0);
  input.content()->dispatchEvent(e);
}

class CreateRole : public ScreenTest {
 protected:
  CreateRole() { creationTables(); }
};

TEST_F(CreateRole, OpensWithSexOneAndHeadOneAndStepsWithinTheHeads) {
  auto s = open<UICreateRole>();
  ASSERT_TRUE(s->loaded());
  ASSERT_EQ(s->itemsSex.size(), 2u);
  EXPECT_EQ(s->txtRole->text(), "请输入");
  EXPECT_EQ(s->getText("labRole"), "如何称呼");
  struct Step {
    UIButton* button;
    int head;
    bool left, right;
    const char* background;
    const char* mem;
  };
  // The rows build on each other, each starting from the head the row before left. The null button
  // checks the opening state. Pressing left at head 1 and right at head 4 changes nothing, even
  // though the click is made on a disabled button.
  const Step steps[] = {
      {nullptr, 1, false, true, "渔村子弟", "渔村子弟:在香港仔的渔船上长大。"},
      {s->btnBigLeft.get(), 1, false, true, "渔村子弟", "渔村子弟:在香港仔的渔船上长大。"},
      {s->btnBigRight.get(), 2, true, true, "唐楼街坊", "唐楼街坊:九龙城寨边的唐楼里长大。"},
      {s->btnBigRight.get(), 3, true, true, "留洋学子", "留洋学子:刚从英国读完电影回来。"},
      // no background row: the tip, and the last background's name stays
      {s->btnBigRight.get(), 4, true, false, "留洋学子", "家庭背景不存在ID：4"},
      {s->btnBigRight.get(), 4, true, false, "留洋学子", "家庭背景不存在ID：4"},
  };
  for (const Step& st : steps) {
    if (st.button) st.button->testClick();
    EXPECT_EQ(s->sex, 1);
    EXPECT_EQ(s->imgPageIndex, st.head);
    EXPECT_EQ(s->btnBigLeft->enable(), st.left) << st.head;
    EXPECT_EQ(s->btnBigRight->enable(), st.right) << st.head;
    EXPECT_EQ(s->imgHead->url(), "res/img/head/role_1_" + std::to_string(st.head) + ".png");
    EXPECT_EQ(s->txtBackground->text(), st.background);
    EXPECT_EQ(s->txtMem->text(), st.mem);
  }
  ASSERT_NE(s->imgHead->bitmap(), nullptr) << "the head picture is in the resource tree";

  s->itemsSex[0]->testClick();  // the sex already chosen keeps the head
  EXPECT_EQ(s->imgPageIndex, 4);
  // A different sex has its own pictures, so the head goes back to 1 instead of staying at 4.
  s->itemsSex[1]->testClick();
  EXPECT_EQ(s->sex, 2);
  EXPECT_EQ(s->imgPageIndex, 1);
  EXPECT_EQ(s->imgHead->url(), "res/img/head/role_2_1.png");
  EXPECT_TRUE(s->chooseMC->visible());
  EXPECT_EQ(s->chooseMC->x(), s->itemsSex[1]->x());
}

// A fresh client for each name.
TEST(CreateRoleNames, RefusedNamesSendNothing) {
  // A Chinese character counts as two and a letter as one: 张三 is 4 and passes, 张 is 2 and abc is
  // 3, both too short. 请输入 would count 6, but it is refused because it is the placeholder.
  struct Case {
    const char* name;
    bool sent;
  };
  // As typed: spaces count and go to the server with the name.
  const Case cases[] = {{"张三", true}, {"abcdefgh", true}, {"张", false},    {"abc", false}, {"请输入", false},
                        {"    ", true}, {"", false},        {" 张三 ", true}, {" ab", false}};
  for (const Case& c : cases) {
    // The fixture is a local, so the calls and notifications start empty for each name. It comes
    // first, then the tables, then the screen that reads them.
    ScreenFixture f;
    creationTables();
    auto s = f.open<UICreateRole>();
    // Sex and head are both moved off their opening value of 1, so the call is seen to carry the
    // player's choices and not the defaults.
    s->itemsSex[1]->testClick();
    s->btnBigRight->testClick();
    s->txtRole->setText(c.name);
    s->btnOK->testClick();
    if (c.sent) {
      ASSERT_EQ(f.calls.size(), 1u) << c.name;
      EXPECT_EQ(f.calls[0].target, "Vr_player.create_role");
      EXPECT_EQ(f.calls[0].args, (std::vector<rt::Value>{c.name, 2, 2}));
      EXPECT_TRUE(f.recorder->heard.empty()) << c.name;
    } else {
      EXPECT_TRUE(f.calls.empty()) << c.name;
      EXPECT_EQ(f.recorder->lines(), Heard{"UI_SHOW_MSG:名字长度为4-16字符内"}) << c.name;
    }
  }
}

TEST_F(CreateRole, RandomNameThenCreationOpensPartTwo) {
  auto s = open<UICreateRole>();
  press(*s->txtRole);
  EXPECT_EQ(s->txtRole->text(), "") << "a press on the placeholder empties the input";
  s->btnAuto->testClick();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].target, "Vr_player.random_name");
  EXPECT_EQ(calls[0].args, std::vector<rt::Value>{1});
  answerOldest(ok("陈家明"));
  EXPECT_EQ(s->txtRole->text(), "陈家明");
  press(*s->txtRole);
  EXPECT_EQ(s->txtRole->text(), "陈家明") << "a typed name is kept";

  s->btnOK->testClick();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].args, (std::vector<rt::Value>{"陈家明", 1, 1}));
  EXPECT_TRUE(recorder->heard.empty()) << "nothing before the reply";
  answerOldest(ok(rt::Value()));
  // The second part of the story is asked for before this screen hides itself, and the order is
  // part of the check.
  EXPECT_EQ(recorder->lines(), (Heard{"show:cg_animation:2", "UI_HIDE:create_role"}));
  // Putting the placeholder back by code gives the press something it would have emptied before
  // the role was created.
  s->txtRole->setText("请输入");
  press(*s->txtRole);
  EXPECT_EQ(s->txtRole->text(), "请输入") << "no longer listened to";
}

TEST_F(CreateRole, EachShowingStartsAfreshForTheNextPlayer) {
  auto s = open<UICreateRole>();
  s->update();  // the first showing keeps what loading set up
  EXPECT_EQ(s->txtRole->text(), "请输入");
  // Sex, head and name are all changed and the creation is carried through, which also ends the
  // listening for presses. The next update() therefore has each of these to restore.
  s->itemsSex[1]->testClick();
  s->btnBigRight->testClick();
  s->txtRole->setText("阿凤凤");
  s->btnOK->testClick();
  reply(rt::Value());

  s->update();  // another account, later in the same run
  EXPECT_EQ(s->txtRole->text(), "请输入");
  EXPECT_EQ(s->sex, 1);
  EXPECT_EQ(s->imgPageIndex, 1);
  EXPECT_EQ(s->imgHead->url(), "res/img/head/role_1_1.png");
  EXPECT_EQ(s->chooseMC->x(), s->itemsSex[0]->x());
  EXPECT_FALSE(s->btnBigLeft->enable());
  press(*s->txtRole);
  EXPECT_EQ(s->txtRole->text(), "") << "the placeholder is listened to again";
}

class CreateCompany : public ScreenTest {
 protected:
  // The recorder is told to hear INIT_PLAYER_LIST as well, because a successful creation ends with
  // it.
  CreateCompany()
      : ScreenTest(
            {.interests = {Notis::UI_SHOW, Notis::UI_HIDE, Notis::UI_SHOW_MSG, UICreateCompany::INIT_PLAYER_LIST}}) {}
  void SetUp() override {
    creationTables();
    // Sex 2 and origin 3 are what the screen later shows as 女, 留洋学子 and the picture role_2_3.png.
    newPlayer("阿明", 2, 3);
  }
};

TEST_F(CreateCompany, ShowsTheRoleAndTheCitiesInOrder) {
  auto s = open<UICreateCompany>();
  ASSERT_TRUE(s->loaded());
  ASSERT_GE(s->itemsCity.size(), 3u) << "the package has a button without a city";
  EXPECT_EQ(s->txtRole->text(), "阿明");
  EXPECT_EQ(s->txtSex->text(), "女");
  EXPECT_EQ(s->txtBackground->text(), "留洋学子");
  EXPECT_EQ(s->imgHead->url(), "res/img/head/role_2_3.png");
  EXPECT_EQ(s->txtComp->text(), "请输入");
  EXPECT_EQ(Lang::stripMarks(s->itemsCity[0]->text()), "香港岛");
  EXPECT_EQ(Lang::stripMarks(s->itemsCity[1]->text()), "九龙");
  EXPECT_TRUE(s->itemsCity[1]->visible());
  EXPECT_FALSE(s->itemsCity[2]->visible()) << "a button without a city is not shown as a blank one";

  struct Step {
    std::size_t button;
    int city;
    const char* name;
    const char* people;
  };
  // The hidden last button has no city: pressed by code, it takes the highlight, the choice stays.
  for (const Step& st : {Step{0, 1, "香港岛", "200万"}, Step{1, 2, "九龙", "300万"}, Step{2, 2, "九龙", "300万"}}) {
    s->itemsCity[st.button]->testClick();
    ASSERT_TRUE(s->selectedCityDB);
    EXPECT_EQ(s->selectedCityDB->city_id, st.city);
    EXPECT_EQ(s->txtCity->text(), st.name);
    EXPECT_EQ(s->txtPeople->text(), st.people);
    // A filter is the highlight. Checking all the buttons proves that the pressed one gained it
    // and that the one pressed before lost it.
    for (std::size_t i = 0; i < s->itemsCity.size(); ++i)
      EXPECT_EQ(s->itemsCity[i]->filters().empty(), i != st.button) << st.button << " " << i;
  }
  EXPECT_EQ(s->txtCityMem->text(), "人烟稠密，戏院林立。");
}

TEST_F(CreateCompany, RefusesShortNamesAndCreatesWithTheChosenCity) {
  auto s = open<UICreateCompany>();
  s->itemsCity[1]->testClick();
  // One Chinese character counts as two, below the lower limit of four.
  s->txtComp->setText("影");
  s->btnCreate->testClick();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(recorder->lines(), Heard{"UI_SHOW_MSG:公司名字长度为4-16字符内"});
  // Without this the refusal's message would still stand in front of the lines compared at the
  // end.
  recorder->heard.clear();

  s->btnAuto->testClick();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].target, "Vr_player.random_company");
  EXPECT_TRUE(calls[0].args.empty());
  answerOldest(ok("星光影业"));
  EXPECT_EQ(s->txtComp->text(), "星光影业");
  s->btnCreate->testClick();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].target, "Vr_player.create_company");
  // The city goes out as its id, 2 for the second button, next to the name.
  EXPECT_EQ(calls[1].args, (std::vector<rt::Value>{"星光影业", 2}));
  answerOldest(ok(rt::Value()));
  // The screen hides first and only then asks for the player lists to be set up.
  EXPECT_EQ(recorder->lines(), (Heard{"UI_HIDE:create_company", "InitPlayerListCommand:true"}));
}

TEST_F(CreateCompany, EachShowingStartsAfreshForTheNextPlayer) {
  auto s = open<UICreateCompany>();
  s->update();
  s->itemsCity[1]->testClick();
  s->txtComp->setText("星光影业");

  // Another account later in the same run: the one player model, now holding its role.
  auto proxy = AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  // The registered player is changed in place and not replaced, so update() must read it again to
  // show the new role.
  ASSERT_TRUE(proxy);
  proxy->playerVO.player_name = "@ui.sex_1";  // a name is shown as typed, never as a reference
  proxy->playerVO.sex = 1;
  proxy->playerVO.origin_id = 1;
  s->update();
  EXPECT_EQ(s->txtComp->text(), "请输入");
  ASSERT_TRUE(s->selectedCityDB);
  EXPECT_EQ(s->selectedCityDB->city_id, 1);
  EXPECT_EQ(s->txtCity->text(), "香港岛");
  EXPECT_FALSE(s->itemsCity[0]->filters().empty());
  EXPECT_TRUE(s->itemsCity[1]->filters().empty());
  EXPECT_EQ(s->txtRole->text(), "@ui.sex_1");
  EXPECT_EQ(s->txtSex->text(), "男");
  EXPECT_EQ(s->txtBackground->text(), "渔村子弟");
}

TEST_F(CreateCompany, WithoutATableStoreNothingBreaksAndNothingIsSent) {
  // The table store goes before the screen opens, so loading itself has to cope with its absence.
  AppUtil::db.reset();
  auto s = open<UICreateCompany>();
  ASSERT_TRUE(s->loaded());
  EXPECT_FALSE(s->selectedCityDB);
  EXPECT_EQ(s->txtBackground->text(), "");
  // The name is long enough to be accepted, which leaves the missing city as the only reason for
  // sending nothing.
  s->txtComp->setText("星光影业");
  s->btnCreate->testClick();
  EXPECT_TRUE(calls.empty()) << "no city to create the company in";
}

}  // namespace
