/*
 * Drives the office game state through the screen fixture and checks how its two layers, the
 * office and the president's floor, share the stage with the doors panel. Entering GameMediator
 * brings up both layers at once, but the doors have no content until answerDoors hands their
 * package to the waiting loader request. From there control runs through notifications: they
 * switch the layers, swap the floor's picture, hide and return the doors, and at a state change
 * take everything down. The recorder hears what the screens send, and the AppUtil statics are
 * shared between tests.
 */
#include <gtest/gtest.h>

#include "kx/base/loader/KXBitmap.h"
#include "kx/base/loader/KXLoader.h"
#include "kx/view/layer/office/CenterPresidentMediator.h"
#include "kx/view/layer/office/OfficeLayerMediator.h"
#include "kx/view/layer/office/PresidentLayerMediator.h"
#include "kx/view/layer/office/TopMediator.h"
#include "kx/view/state/GameMediator.h"
#include "support/ScreenFixture.h"
#include "support/SourceTree.h"
#include "support/Values.h"

using namespace kxtest;

namespace {

constexpr const char* LEFT_SHOW_INFO = TopMediator::LEFT_SHOW_INFO;

// The interests are the three notifications that the tests later count or read back through the
// recorder.
ScreenSetup officeSetup() {
  ScreenSetup s = ScreenSetup::started();
  s.interests = {Notis::UI_SHOW, Notis::OFFICE_DPM_BD, LEFT_SHOW_INFO};
  return s;
}

class OfficeLayersTest : public ScreenTest {
 protected:
  OfficeLayersTest() : ScreenTest(officeSetup()) {}
  // AppUtil::scale is a static that the doors test sets to 0.75; without the reset the value would
  // carry over into the tests that run after it.
  void TearDown() override { AppUtil::scale = 1; }

  // Registers a player only when there is none yet, so a test may prepare the player first or
  // enter several times with the same one. The player argument has no effect once a proxy exists.
  std::shared_ptr<GameMediator> enterOffice(const rt::Value& player = obj({})) {
    if (!user()) facade.registerProxy(std::make_shared<UserProxy>(player));
    return enter<GameMediator>();
  }
  std::shared_ptr<OfficeLayerMediator> office() const { return mediator<OfficeLayerMediator>(); }
  std::shared_ptr<PresidentLayerMediator> floor() const { return mediator<PresidentLayerMediator>(); }
  // Null while the floor is not registered, so callers assert it before they dereference it.
  std::shared_ptr<CenterPresidentMediator> doors() const { return floor() ? floor()->center : nullptr; }

  // The shipped doors' package, as the loader hands it over.
  bool answerDoors() {
    // Answers the first request for the doors' package that still has its handler. Returns false
    // when no such request is waiting or the package does not parse.
    for (auto& r : loader->requests) {
      if (r.kind != "swf" || r.path != "res/lang/cn/president.ui" || !r.rhand) continue;
      auto vo = std::make_shared<LoadVO>(r.path);
      vo->loader = std::make_shared<KXLoader>(nullptr, r.path);
      auto parsed = rt::uipkg::parse(sourceFile("data/res/lang/cn/president.ui"));
      EXPECT_TRUE(parsed.package) << parsed.error;
      // A failed parse is already reported with the parser's error; leaving here avoids
      // dereferencing the empty package below.
      if (!parsed.package) return false;
      vo->loader->package = parsed.package;
      vo->loader->content = rt::uipkg::build(*parsed.package);
      // The handler is moved out and cleared before it runs, so one request is answered once and a
      // second answerDoors() skips it. Nothing touches r after the call, in case the handler adds
      // requests and moves the list's storage.
      auto rhand = std::move(r.rhand);
      r.rhand = {};
      rhand(vo);
      return true;
    }
    return false;
  }
  // Leaves the test on the floor with working doors. The doors are answered before the layer
  // switch, so they can be clicked as soon as this returns.
  std::shared_ptr<GameMediator> enterFloor() {
    auto game = enterOffice();
    EXPECT_TRUE(answerDoors());
    send(Notis::GAME_HOME_PRESIDENT_LAYER);
    return game;
  }
};

TEST_F(OfficeLayersTest, TheFloorLiesUnderTheOfficeAndTheLayerNotificationsSwitchThem) {
  auto game = enterOffice();
  ASSERT_TRUE(office() && floor());
  EXPECT_EQ(game->office, office());
  EXPECT_EQ(game->officePresident, floor());
  // Later children are drawn over earlier ones, so index 0 is the layer underneath.
  const auto& kids = game->view()->children();
  ASSERT_EQ(kids.size(), 2u);
  EXPECT_EQ(kids[0], floor()->view());
  EXPECT_EQ(kids[1], office()->view());
  EXPECT_TRUE(office()->view()->visible() && floor()->view()->visible()) << "both are visible at first";

  send(Notis::GAME_HOME_PRESIDENT_LAYER);
  EXPECT_FALSE(office()->view()->visible());
  EXPECT_TRUE(floor()->view()->visible());
  send(Notis::GAME_HOME_OFFICE_LAYER);
  EXPECT_TRUE(office()->view()->visible());
  EXPECT_FALSE(floor()->view()->visible());
}

// Expected pictures: a stored level of 0 shows picture 1, and level 3 stays 3 with an uptime of 0
// or of 2'000'000'000. Level 9 with an uptime of 1000 shows picture 10, as an upgrade whose end
// has passed counts for one level more.
TEST_F(OfficeLayersTest, TheOfficePictureIsThatOfThePresidentsLevelWhenTheGameStateStarts) {
  struct Case {
    int stored, uptime;
    const char* picture;
  };
  for (const Case& c :
       {Case{0, 0, "res/img/office/company1.jpg"}, Case{3, 0, "res/img/office/company3.jpg"},
        Case{3, 2'000'000'000, "res/img/office/company3.jpg"}, Case{9, 1000, "res/img/office/company10.jpg"}}) {
    if (!user()) facade.registerProxy(std::make_shared<UserProxy>(obj({})));
    // The fields are written before entering, because the picture is picked when the state starts.
    // The proxy from the first pass is reused in the later ones.
    user()->playerVO.department1 = c.stored;
    user()->playerVO.department1_uptime = c.uptime;
    enterOffice();
    EXPECT_EQ(office()->bd->url(), c.picture) << c.stored << " upgraded at " << c.uptime;
  }
  // No state is entered after this change, so the picture of the last case, company10, has to
  // stay.
  user()->playerVO.department1 = 5;
  EXPECT_EQ(office()->bd->url(), "res/img/office/company10.jpg") << "chosen once for the game state";
}

TEST_F(OfficeLayersTest, PicturesScaleByTheirTwoRulesAndTheRoomsKeepTheFloorsScale) {
  // The size is set before entering so that the first scaling, not a resize, is what the next
  // checks see.
  stage->setSize(1280, 800);
  enterOffice();
  auto scale = [](const std::shared_ptr<KXBitmap>& b) { return std::pair{b->scaleX(), b->scaleY()}; };
  EXPECT_EQ(scale(office()->bd), std::pair(1280.0 / 1024, 800.0 / 768));
  // At 1280 by 800 the floor starts at 1.28 by 1.333, while the office, measured against 1024 by
  // 768, starts at 1.25 by 1.042.
  EXPECT_EQ(scale(floor()->bd), std::pair(1280.0 / 1000, 800.0 / 600)) << "the floor's art is 1000 by 600";
  EXPECT_EQ(floor()->bd->url(), "res/img/office/bg_1.jpg");

  stage->setSize(1136, 640);  // the stage's resize reaches the layers as RESIZE
  EXPECT_EQ(scale(office()->bd), std::pair(1136.0 / 1024, 640.0 / 768));
  EXPECT_EQ(scale(floor()->bd), std::pair(1136.0 / 1024, 640.0 / 768)) << "a resize fits the floor as the office";

  send(Notis::OFFICE_DPM_BD, rt::Value(3));
  EXPECT_EQ(floor()->bd->url(), "res/img/office/dpm_3.jpg");
  // The reset returns the first picture but keeps the scale of the last resize; it does not go
  // back to the 1000 by 600 rule.
  send(Notis::OFFICE_RESET_BD);
  EXPECT_EQ(floor()->bd->url(), "res/img/office/bg_1.jpg");
  EXPECT_EQ(scale(floor()->bd), std::pair(1136.0 / 1024, 640.0 / 768));
}

TEST_F(OfficeLayersTest, DoorsAreNumberedScaledAndCentredWhenTheirPackageIsIn) {
  // Set before the doors arrive, since their size and position are worked out from it.
  AppUtil::scale = 0.75;
  enterOffice();
  ASSERT_TRUE(doors());
  EXPECT_TRUE(doors()->registered());
  EXPECT_FALSE(doors()->content()) << "nothing shows before the package";
  ASSERT_TRUE(answerDoors());
  ASSERT_EQ(doors()->itemsLine.size(), 5u);
  // The rows count from 0 but the numbers they carry start at 1, so itemsLine[0] is door 1 and
  // itemsLine[4] is door 5.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(doors()->itemsLine[i]->data().value().toInt(), static_cast<int>(i + 1));
  EXPECT_EQ(doors()->content()->parent(), floor()->view().get());
  EXPECT_DOUBLE_EQ(doors()->scale(), 0.75);
  // Centring uses the scaled width: a frame 800 wide would take 600 at 0.75 and start at (1024 -
  // 600) / 2 = 212.
  EXPECT_DOUBLE_EQ(doors()->x(), (1024 - doors()->frameWidth() * 0.75) / 2);
  EXPECT_DOUBLE_EQ(doors()->y(), (768 - doors()->frameHeight() * 0.75) / 2);

  // A resize moves the doors to the new centre, while their scale stays at 0.75.
  stage->setSize(1280, 720);
  EXPECT_DOUBLE_EQ(doors()->x(), (1280 - doors()->frameWidth() * 0.75) / 2);
  EXPECT_DOUBLE_EQ(doors()->y(), (720 - doors()->frameHeight() * 0.75) / 2);
}

TEST_F(OfficeLayersTest, EachDoorOpensItsHubAndStepsAside) {
  struct Case {
    int door;
    const char* hub;
    const char* picture;
  };
  enterFloor();
  int rooms = 0;
  for (const Case& c :
       {Case{1, "UIGoodsMain", "res/img/office/dpm_1.jpg"}, Case{2, "UIStarMain", "res/img/office/dpm_2.jpg"},
        Case{3, "UIPersonnelMain", "res/img/office/dpm_3.jpg"}, Case{4, "UIFilmMain", "res/img/office/dpm_4.jpg"},
        Case{5, "UIPreMain", "res/img/office/bg_1.jpg"}}) {
    SCOPED_TRACE(c.hub);
    // Cleared in each pass, so the counts below belong to one door alone.
    recorder->clear();
    ASSERT_TRUE(doors()->visible());
    click(doors()->itemsLine[c.door - 1]);
    EXPECT_EQ(recorder->types(Notis::UI_SHOW), std::vector<std::string>{c.hub});
    EXPECT_FALSE(doors()->visible());
    EXPECT_EQ(floor()->bd->url(), c.picture);
    // Adds 1 for each door but the fifth, which gives the 4 checked after the loop.
    rooms += c.door != 5;
    EXPECT_EQ(recorder->count(Notis::OFFICE_DPM_BD), c.door != 5 ? 1 : 0) << "the president's door keeps the floor";
    send(Notis::OFFICE_RESET_BD);  // as the hub does when hidden
    // Hiding the hub brings the doors back, which the visibility check at the top of the next pass
    // relies on.
    send(Notis::UI_HIDE, rt::Value(c.hub));
  }
  EXPECT_EQ(rooms, 4);
}

TEST_F(OfficeLayersTest, OnlyAHubsHidingBringsTheDoorsBackAndOnce) {
  enterFloor();
  // itemsLine[3] is door 4, the one that opens UIFilmMain.
  click(doors()->itemsLine[3]);
  recorder->clear();
  send(Notis::UI_HIDE, rt::Value("UIShowTip"));
  EXPECT_FALSE(doors()->visible()) << "another screen's hiding";
  EXPECT_EQ(recorder->count(LEFT_SHOW_INFO), 0);

  send(Notis::UI_HIDE, rt::Value("UIFilmMain"));
  EXPECT_TRUE(doors()->visible());
  EXPECT_EQ(recorder->count(LEFT_SHOW_INFO), 1);
  send(Notis::UI_HIDE, rt::Value("UIFilmMain"));
  send(Notis::UI_HIDE, rt::Value("UIGoodsMain"));
  EXPECT_EQ(recorder->count(LEFT_SHOW_INFO), 1) << "while the doors show, nothing changes";
}

TEST_F(OfficeLayersTest, AHubClosingBeforeTheDoorsAreInChangesNothing) {
  enterOffice();
  // The package has not been answered here, so the panel is registered but has no content to show
  // again.
  send(Notis::UI_HIDE, rt::Value("UIFilmMain"));
  EXPECT_EQ(recorder->count(LEFT_SHOW_INFO), 0);
}

TEST_F(OfficeLayersTest, TheNextStateTakesTheLayersAndTheDoorsWithIt) {
  auto game = enterFloor();
  // Held weakly so that the test itself does not keep the panel alive; the expiry check below
  // would otherwise fail.
  std::weak_ptr<CenterPresidentMediator> panel = doors();
  const std::string panelName = doors()->getMediatorName();
  // Kept separately, so the children can still be looked at after the state has gone.
  auto view = game->view();
  // A mediator that has nothing to do with the office is enough to end the state.
  AppUtil::send(Notis::STATE_CHANGE, std::make_shared<rt::Mediator>("Other"));
  EXPECT_FALSE(facade.hasMediator(OfficeLayerMediator::NAME));
  EXPECT_FALSE(facade.hasMediator(PresidentLayerMediator::NAME));
  EXPECT_FALSE(facade.hasMediator(panelName));
  EXPECT_TRUE(view->children().empty());
  EXPECT_TRUE(panel.expired()) << "nothing keeps the doors";
  send(Notis::UI_HIDE, rt::Value("UIFilmMain"));
  EXPECT_EQ(recorder->count(LEFT_SHOW_INFO), 0);
}

TEST_F(OfficeLayersTest, DoorsThatArriveAfterTheFloorHasGoneStayOut) {
  auto game = enterOffice();
  // Keeps the floor's view alive past the state change, to see whether the late package adds to
  // it.
  auto floorView = floor()->view();
  AppUtil::send(Notis::STATE_CHANGE, std::make_shared<rt::Mediator>("Other"));
  // The request outlives the floor, and its handler still runs; it must then add nothing to the
  // old view.
  EXPECT_TRUE(answerDoors());
  EXPECT_TRUE(floorView->children().empty());
}

}  // namespace
