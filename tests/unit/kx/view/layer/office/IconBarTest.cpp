/*
 * Checks the top bar's icon panel and actor strip with a real TopMediator and a UserProxy that the
 * tests fill by hand. Clicks go to the bound icons, and the recorder collects the show and message
 * notifications they cause. Changes to the proxy's lists reach the strip through an update
 * notification, which the tests send themselves.
 */
#include <gtest/gtest.h>

#include "kx/control/UpdateUserCommand.h"
#include "kx/view/layer/office/TopMediator.h"
#include "runtime/display/MovieClip.h"
#include "support/ScreenFixture.h"
#include "support/Values.h"

using kxtest::obj;

namespace {

// The icon bar and the actor strip as the top bar binds them from its package.
class OfficePanelsTest : public kxtest::ScreenTest {
 protected:
  OfficePanelsTest() : ScreenTest({.interests = {Notis::UI_SHOW, Notis::UI_SHOW_MSG}}) {}
  void SetUp() override {
    // The proxy is registered before the top bar, so the company data is in the facade when the
    // bar starts.
    facade.registerProxy(company);
    top = std::make_shared<TopMediator>(root);
    facade.registerMediator(top);
    settle();
    ASSERT_TRUE(top->content());
    // Drops whatever was recorded while the bar opened, so tests see only their own requests.
    recorder->clear();
  }
  // Adds the actor to the list without announcing it. The number doubles as the head picture, so
  // actor 11 uses 11.jpg.
  std::shared_ptr<ActorVO> hire(int sn) {
    auto a = std::make_shared<ActorVO>();
    a->actor_sn = sn;
    a->head_id = sn;
    company->actorList.push_back(a);
    return a;
  }
  // Gives a null pointer when the head at that place has no actor.
  std::shared_ptr<ActorVO> shown(std::size_t head) const {
    return top->actorIconPanel->itemsActorIcon[head]->data().get<ActorVO>();
  }

  std::shared_ptr<UserProxy> company = std::make_shared<UserProxy>(obj({{"player_id", 7}}));
  std::shared_ptr<TopMediator> top;
};

TEST_F(OfficePanelsTest, EveryIconShowsItsOwnFrameAndAsksForItsScreen) {
  // A scenarist, an actor and a director, the latter two with status 1, are set up so that the
  // icons with checks open their screens too.
  company->scenaristList.push_back(std::make_shared<ScenaristVO>());
  hire(1)->status = 1;
  company->directorList.push_back(std::make_shared<DirectorVO>());
  company->directorList[0]->status = 1;
  // The order is the icon order: the name at index 0 belongs to icon 1.
  const std::vector<std::string> names = {"UIPersonnel", "UISeachMain", "film_script_type",     "film_choose_script",
                                          "UIGoodsList", "city_main",   "UIStarfilmtelevision", "bag",
                                          "UINewsMain",  "UITaskMain"};
  auto& icons = top->mainIconPanel->itemsButton;
  for (std::size_t n = 1; n <= names.size(); ++n) {
    SCOPED_TRACE(names[n - 1]);
    EXPECT_EQ(icons[n - 1]->icon(), static_cast<int>(n)) << "itemsButtonN is icon N";
    EXPECT_EQ(icons[n - 1]->moviceClip()->currentFrame(), static_cast<int>(n));
    recorder->clear();
    click(icons[n - 1]);
    EXPECT_EQ(recorder->types(Notis::UI_SHOW), std::vector<std::string>{names[n - 1]});
  }
}

TEST_F(OfficePanelsTest, IconsWithoutChecksOpenWithFiveProcessesWhileTheCheckedOnesRefuse) {
  for (int i = 0; i < 5; ++i) company->triggerList.emplace_back(std::make_shared<WorkVO>());
  company->scenaristList.push_back(std::make_shared<ScenaristVO>());
  hire(1)->status = 1;
  company->directorList.push_back(std::make_shared<DirectorVO>());
  company->directorList[0]->status = 1;
  auto& icons = top->mainIconPanel->itemsButton;
  // Icon 7 is left out. The nine clicks split into seven that open a screen and two that are
  // refused with the message about full processes.
  for (int n : {1, 2, 3, 4, 5, 6, 8, 9, 10}) click(icons[static_cast<std::size_t>(n - 1)]);
  EXPECT_EQ(recorder->types(Notis::UI_SHOW).size(), 7u);
  EXPECT_EQ(recorder->values(Notis::UI_SHOW_MSG), (std::vector<std::string>{"您当前的进程已满，不可以增加新的进程。",
                                                                            "您当前的进程已满，不可以增加新的进程。"}));
}

TEST_F(OfficePanelsTest, TheActorStripFollowsHiresAndDismissalsFromItsFirstActor) {
  EXPECT_FALSE(shown(0)) << "no actors";
  auto first = hire(11);
  auto second = hire(12);
  // The heads take the actors in list order, starting from the first.
  send(UpdateUserCommand::UPDATE_ACTOR_LIST);
  EXPECT_EQ(shown(0), first);
  EXPECT_EQ(shown(1), second);
  EXPECT_EQ(top->actorIconPanel->itemsActorIcon[0]->image->url(), "res/img/head/11.jpg");

  company->actorList.erase(company->actorList.begin());
  // A different notification from the one used for hiring, and it must refresh the strip as well:
  // the second actor moves to the first head and the place behind it empties.
  send(ActorIconPanel::UPDATE_ACTOR_ICON);
  EXPECT_EQ(shown(0), second);
  EXPECT_FALSE(shown(1)) << "the dismissed one left";

  click(top->actorIconPanel->itemsActorIcon[0]);
  ASSERT_EQ(recorder->requests("UICheckActorDetailed").size(), 1u);
  // The request carries the actor now shown in the first head, not the one who stood there before.
  EXPECT_EQ(recorder->requests("UICheckActorDetailed")[0].get<ActorVO>(), second);
}

}  // namespace
