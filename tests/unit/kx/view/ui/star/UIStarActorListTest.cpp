/*
 * Drives the paged list of the company's actors in its two modes. Without data the rows carry the
 * normal buttons; with a talent book as data they offer only to teach its talent. update() builds
 * the rows from the model's actor list, and UPDATE_ACTOR_LIST does the same later, even while the
 * screen is hidden. Clicks end in a request for another screen or a server call, which the tests
 * read back from the recorder.
 */
#include <gtest/gtest.h>

#include "StarFixture.h"
#include "kx/control/UpdateUserCommand.h"
#include "kx/view/ui/star/UICheckActorDetailed.h"
#include "kx/view/ui/star/UIStarActorList.h"
#include "runtime/display/TextField.h"

namespace {

using namespace kxtest;

class StarList : public StarTest {
 protected:
  // Data left empty gives the normal mode, and an ItemVO gives the book mode.
  std::shared_ptr<UIStarActorList> list(rt::Any data = {}) {
    auto l = open<UIStarActorList>(std::move(data));
    l->update();
    return l;
  }
  static std::vector<std::string> names(UIStarActorList& l) {
    std::vector<std::string> out;
    for (const auto& row : l.itemsLine)
      if (row->visible()) out.push_back(row->txtName->text());
    return out;
  }
};

TEST_F(StarList, RowsShowEveryActorInListOrderWithTheNormalButtons) {
  auto a = actor(5, "陈美玲");
  actor(6, "李家豪");
  a->status = 2;
  // The value still fits in 32 signed bits. Status 2 reads as working because this end time lies
  // ahead of the clock.
  a->status_time = 2'100'000'000;  // working well past the test's clock
  auto l = list();
  ASSERT_EQ(l->itemsLine.size(), 3u);
  EXPECT_EQ(names(*l), (std::vector<std::string>{"陈美玲", "李家豪"}));
  EXPECT_EQ(l->txtPage->text(), "1/1");
  auto& row = *l->itemsLine[0];
  EXPECT_EQ(row.txtLv->text(), "等级：3");
  EXPECT_TRUE(row.txtLv->textField()->isHtml());
  EXPECT_EQ(row.txtStatus->text(), "状态：工作中");
  EXPECT_EQ(row.txtPower->text(), "体力：106/106");
  for (const auto& b : {row.btn_detailed, row.btn_prop, row.btn_protection, row.btn_cose}) EXPECT_TRUE(b->visible());
  EXPECT_FALSE(row.btnTalent->visible());
  EXPECT_TRUE(row.btn_detailed->enable());
  // These buttons are shown but cannot be used, unlike the detail button, which works even for an
  // actor at work.
  for (const auto& b : {row.btn_prop, row.btn_protection, row.btn_cose, row.btnTip}) EXPECT_FALSE(b->enable());

  click(row.btn_detailed);
  auto asked = recorder->requests(UICheckActorDetailed::NAME);
  ASSERT_EQ(asked.size(), 1u);
  // The request carries the model's own actor object, not a copy.
  EXPECT_EQ(asked[0].get<ActorVO>(), a);
}

// The test is whether the actor's talent text holds the taught id. Talent 5 has no row in the
// talent table, yet it is offered because neither actor has it. Item 9999 teaches nothing, but the
// list stays in book mode with the normal buttons hidden.
TEST_F(StarList, ABookOffersItsTalentOnlyToActorsWithoutIt) {
  actor(5, "陈美玲", "3,7");
  actor(6, "李家豪", "");
  struct Case {
    int itemId;
    std::vector<bool> offered;
  };
  // 5007 teaches talent 7, 5005 talent 5; 9999 is no item of the table.
  for (const auto& c : {Case{5007, {false, true}}, Case{5005, {true, true}}, Case{9999, {false, false}}}) {
    auto l = list(rt::Any(item(1, c.itemId)));
    for (std::size_t i = 0; i < c.offered.size(); ++i) {
      const auto& row = *l->itemsLine[i];
      EXPECT_EQ(row.btnTalent->visible(), c.offered[i]) << c.itemId << " row " << i;
      EXPECT_FALSE(row.btn_detailed->visible());
      EXPECT_FALSE(row.btn_cose->visible());
    }
    facade.removeMediator(UIStarActorList::NAME);
  }
}

TEST_F(StarList, LearningSendsTheActorAndTheBookAndClosesAtOnce) {
  actor(5, "陈美玲", "3");
  auto l = list(rt::Any(item(31, 5007)));
  ASSERT_TRUE(l->itemsLine[0]->btnTalent->visible());
  click(l->itemsLine[0]->btnTalent);
  auto sent = callsOf("Vr_worker.learn_actor_talent");
  ASSERT_EQ(sent.size(), 1u);
  // Both arguments are serial numbers: the actor's 5 and the book's 31, not its item id 5007. No
  // answer has been given yet, so the closing does not wait for one.
  EXPECT_EQ(sent[0]->args, (std::vector<rt::Value>{rt::Value(5), rt::Value(31)}));
  EXPECT_EQ(recorder->values(Notis::UI_HIDE), (std::vector<std::string>{"UIStarActorList"}));
}

TEST_F(StarList, AShowingWithoutABookLeavesBookMode) {
  actor(5, "陈美玲");
  auto l = list(rt::Any(item(31, 5007)));
  ASSERT_TRUE(l->book());
  l->setData(rt::Any());  // the screen layer's showing without data
  l->update();
  EXPECT_FALSE(l->book());
  EXPECT_TRUE(l->itemsLine[0]->btn_detailed->visible());
  EXPECT_FALSE(l->itemsLine[0]->btnTalent->visible());
}

// With three rows a page, four actors make two pages. The update then counts five, still two
// pages, and must leave page 2 for page 1. An empty list shows 0/0 rather than 1/1.
TEST_F(StarList, AnActorListUpdateRebuildsFromTheFirstPageAlsoWhileHidden) {
  for (int i = 1; i <= 4; ++i) actor(i, "艺人" + std::to_string(i));
  auto l = list();
  click(l->btnDown);
  EXPECT_EQ(l->txtPage->text(), "2/2");
  l->hide();
  actor(9, "新人");
  send(UpdateUserCommand::UPDATE_ACTOR_LIST);
  EXPECT_EQ(l->txtPage->text(), "1/2");
  EXPECT_EQ(names(*l), (std::vector<std::string>{"艺人1", "艺人2", "艺人3"}));

  model->actorList.clear();
  send(UpdateUserCommand::UPDATE_ACTOR_LIST);
  EXPECT_TRUE(names(*l).empty());
  EXPECT_EQ(l->txtPage->text(), "0/0");
}

}  // namespace
