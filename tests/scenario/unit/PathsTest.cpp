#include <gtest/gtest.h>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/view/state/GameMediator.h"
#include "runner/Paths.h"
#include "runtime/display/Sprite.h"
#include "runtime/mvc/Facade.h"

namespace {

// A top bar as the game state will hold it: a panel member with its own view.
class TopBar : public UIBaseControl {
 public:
  std::shared_ptr<UIBaseControl> timePanel = std::make_shared<UIBaseControl>();
  const BindTable& bindTable() const override {
    static const BindTable t = Binds<TopBar>().KX_BIND(timePanel);
    return t;
  }
};

class ScenarioPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    facade.registerMediator(game);
    // The test's own top bar stands in for the one the game state makes.
    facade.removeMediator(game->top->getMediatorName());
    game->top.reset();
    // As binding leaves it: the panel's view is the top bar's child of the member's name.
    auto topView = std::make_shared<rt::Sprite>();
    panelView->setName("timePanel");
    topView->addChild(panelView);
    top->setView(topView);
    top->timePanel->setView(panelView);
    auto label = std::make_shared<rt::Sprite>();
    label->setName("labTime");
    panelView->addChild(label);
  }
  std::string error(const std::string& path) {
    try {
      scenario::resolvePath(facade, path);
    } catch (const scenario::PathError& e) {
      return e.what();
    }
    return "resolved";
  }

  rt::Facade facade;
  std::shared_ptr<GameMediator> game = std::make_shared<GameMediator>();
  std::shared_ptr<TopBar> top = std::make_shared<TopBar>();
  std::shared_ptr<rt::Sprite> panelView = std::make_shared<rt::Sprite>();
};

TEST_F(ScenarioPaths, TheGameStateLeadsToItsTopBarOnceItIsMade) {
  EXPECT_EQ(error("GameMediator.top.timePanel"), "GameMediator.top is not made yet");
  game->top = top;
  auto t = scenario::resolvePath(facade, "GameMediator.top.timePanel");
  EXPECT_EQ(t.control, top->timePanel);
  EXPECT_EQ(t.view, panelView);
  EXPECT_EQ(scenario::resolvePath(facade, "GameMediator.top").view, top->content());
  EXPECT_EQ(scenario::resolvePath(facade, "GameMediator").view, game->view());
  // Art that no control binds is found by child name.
  EXPECT_EQ(scenario::resolvePath(facade, "GameMediator.top.timePanel.labTime").view, panelView->getChildAt(0));
}

TEST_F(ScenarioPaths, FailuresNameWhatIsMissing) {
  game->top = top;
  EXPECT_EQ(error("UIFilmMain.btnOK"), "no screen or mediator named UIFilmMain");
  EXPECT_EQ(error("GameMediator.bottom"), "GameMediator has top, office and officePresident, not bottom");
  EXPECT_EQ(error("GameMediator.top.mainIconPanel"), "nothing at GameMediator.top.mainIconPanel");
}

}  // namespace
