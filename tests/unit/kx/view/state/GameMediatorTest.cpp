/*
 * Puts a GameMediator in place by sending STATE_CHANGE with it as the body, then reads the effects
 * from the recorder, the sprites' visibility and the facade's registrations.
 */
#include <gtest/gtest.h>

#include "kx/view/state/GameMediator.h"
#include "runtime/display/Sprite.h"
#include "support/ScreenFixture.h"
#include "support/SourceTree.h"
#include "support/Values.h"

using namespace kxtest;

namespace {

class GameTest : public ::testing::Test, protected ScreenFixture {
 protected:
  GameTest() : ScreenFixture(ScreenSetup::started()) {}
};

TEST_F(GameTest, RegisteringAsksForTheGuideOnce) {
  auto game = std::make_shared<GameMediator>();
  AppUtil::send(Notis::STATE_CHANGE, game);
  EXPECT_EQ(recorder->count(Notis::INIT_GUIDELINES), 1);
  EXPECT_TRUE(game->view()->parent()) << "the state view is in the root view";
}

TEST_F(GameTest, LayerNotificationsShowOneLayer) {
  auto game = std::make_shared<GameMediator>();
  AppUtil::send(Notis::STATE_CHANGE, game);
  auto office = std::make_shared<rt::Sprite>();
  auto president = std::make_shared<rt::Sprite>();
  // Plain mediators over bare sprites stand in the state's two layer fields, so visibility can be
  // read without building real layers. Registering them under their own names lets the end of the
  // test look them up.
  game->office = std::make_shared<rt::Mediator>("office", rt::Any(office));
  game->officePresident = std::make_shared<rt::Mediator>("president", rt::Any(president));
  AppUtil::facade->registerMediator(game->office);
  AppUtil::facade->registerMediator(game->officePresident);

  struct Case {
    const char* note;
    bool office, president;
  };
  // Each note must show one sprite and hide the other. The second case also proves that the office
  // comes back after the first case hid it.
  for (const Case& c :
       {Case{Notis::GAME_HOME_PRESIDENT_LAYER, false, true}, Case{Notis::GAME_HOME_OFFICE_LAYER, true, false}}) {
    AppUtil::send(c.note);
    EXPECT_EQ(office->visible(), c.office) << c.note;
    EXPECT_EQ(president->visible(), c.president) << c.note;
  }

  // The next state takes the layers with the game state.
  AppUtil::send(Notis::STATE_CHANGE, std::make_shared<rt::Mediator>("Other"));
  EXPECT_FALSE(AppUtil::facade->hasMediator("office"));
  EXPECT_FALSE(AppUtil::facade->hasMediator("president"));
}

}  // namespace
