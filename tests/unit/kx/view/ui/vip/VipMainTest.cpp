// The VIP screen with its real package: the claim button's state from the VIP level and the
// award counters, and its claims by tab, whose replies set the state again.

#include <gtest/gtest.h>

#include "kx/view/ui/vip/UIVipMain.h"
#include "support/NewPlayer.h"
#include "support/ScreenFixture.h"
#include "support/Values.h"

namespace {

using namespace kxtest;

class VipMain : public ScreenTest {
 protected:
  VipMain() { newPlayer("阿明", 1, 1); }
  std::shared_ptr<UIVipMain> shown() {
    auto s = open<UIVipMain>();
    root->addChild(s->content());
    s->update();
    settle();
    return s;
  }
};

TEST_F(VipMain, AnAwardIsLeftWithAVipLevelAndItsLevelOrTodaysAwardNotTaken) {
  struct Case {
    int vip;
    int levelTaken;  // the counter of that level, where there is one
    int dayTaken;
    bool claimable;
  };
  for (const Case& c : {Case{0, 0, 0, false}, Case{-1, 0, 0, false}, Case{3, 0, 0, true}, Case{3, 1, 0, true},
                        Case{3, 0, 1, true}, Case{3, 1, 1, false}, Case{8, 1, 1, false}, Case{9, 0, 1, true}}) {
    UserProxy& u = *user();
    u.playerVO.vip = c.vip;
    u.everyDayCon = c.dayTaken;
    int* level[] = {&u.vip1Con, &u.vip2Con, &u.vip3Con, &u.vip4Con, &u.vip5Con, &u.vip6Con, &u.vip7Con, &u.vip8Con};
    for (int* taken : level) *taken = 0;
    if (c.vip >= 1 && c.vip <= 8) *level[c.vip - 1] = c.levelTaken;
    // Another level's award taken never counts for this one.
    if (c.vip == 3) u.vip2Con = 1;
    EXPECT_EQ(UIVipMain::canReceive(u), c.claimable) << "VIP " << c.vip << " " << c.levelTaken << c.dayTaken;
  }
}

TEST_F(VipMain, TheClaimButtonStartsHiddenAndClaimsTheAwardOfItsTab) {
  user()->playerVO.vip = 3;
  auto s = shown();
  EXPECT_FALSE(s->itemsButton1->visible());
  EXPECT_TRUE(s->itemsButton1->enable());
  EXPECT_EQ(s->selectedType, 1);
  ASSERT_GE(s->itemsLine.size(), 2u);
  EXPECT_EQ(s->itemsLine[0]->image->url(), "res/img/vip/1.png");
  EXPECT_EQ(s->itemsLine[1]->image->url(), "res/img/vip/2.png");

  s->itemsButton1->testClick();
  ASSERT_EQ(callsOf(UIVipMain::RECEIVE_LEVEL_AWARD).size(), 1u);
  EXPECT_EQ(callsOf(UIVipMain::RECEIVE_LEVEL_AWARD)[0]->args, std::vector<rt::Value>{rt::Value(3)});
  user()->vip3Con = 1;  // as the reply's update block sets it
  answer(UIVipMain::RECEIVE_LEVEL_AWARD, reply(rt::Value(true)));
  settle();
  EXPECT_TRUE(s->itemsButton1->enable());  // today's award is still there

  s->itemsType[1]->testClick();
  EXPECT_EQ(s->selectedType, 2);
  EXPECT_EQ(s->itemsLine[0]->image->url(), "res/img/vip/3.png");
  s->btnDown->testClick();
  EXPECT_EQ(s->itemsLine[0]->image->url(), "res/img/vip/5.png");
  EXPECT_FALSE(s->itemsLine[1]->visible());
  s->itemsButton1->testClick();
  ASSERT_EQ(callsOf(UIVipMain::RECEIVE_EVERYDAY).size(), 1u);
  EXPECT_TRUE(callsOf(UIVipMain::RECEIVE_EVERYDAY)[0]->args.empty());
  user()->everyDayCon = 1;
  EXPECT_TRUE(s->itemsButton1->enable());  // set again only once the reply is in
  answer(UIVipMain::RECEIVE_EVERYDAY, reply(rt::Value(true)));
  settle();
  EXPECT_FALSE(s->itemsButton1->enable());

  // Each showing goes back to the first tab.
  s->update();
  EXPECT_EQ(s->selectedType, 1);
  EXPECT_FALSE(s->itemsButton1->visible());
}

}  // namespace
