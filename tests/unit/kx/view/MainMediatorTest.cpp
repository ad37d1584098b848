/*
 * Drives MainMediator through notifications and checks the root view's children, the registered
 * mediators and the input flags that result. TestState stands in for a game state and writes its
 * registration and removal to a log, which makes the order of a swap visible. Each test builds its
 * own ScreenFixture, so root and facade start fresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kx/base/StateBase.h"
#include "kx/view/MainMediator.h"
#include "kx/view/layer/MsgLayerMediator.h"
#include "support/ScreenFixture.h"

namespace {

using kxtest::ScreenFixture;
using kxtest::ScreenSetup;

// The root mediator alone on the root view; no art is loaded.
const ScreenSetup layers{.rootMediator = true, .fakeLoader = true, .commonTexts = false};

// A state that notes where its view stood when it was registered, and its removal.
class TestState : public rt::Mediator {
 public:
  TestState(std::string name, std::vector<std::string>* log)
      : rt::Mediator(std::move(name), rt::Any(std::make_shared<StateBase>())), log_(log) {}
  std::shared_ptr<StateBase> view() const { return getViewComponent().get<StateBase>(); }
  void onRegister() override {
    auto v = view();
    // The index is read during registration, so the log shows whether the view was already on the
    // root by then; -1 means it had no parent.
    log_->push_back(getMediatorName() + " registered at " +
                    std::to_string(v->parent() ? v->parent()->getChildIndex(v.get()) : -1));
  }
  void onRemove() override { log_->push_back(getMediatorName() + " removed"); }

 private:
  std::vector<std::string>* log_;
};

TEST(MainMediator, RegistersTheLayerOnTopOfTheRoot) {
  ScreenFixture f(layers);
  auto other = std::make_shared<rt::Sprite>();
  ASSERT_NE(f.mediator<MsgLayerMediator>(), nullptr);
  EXPECT_EQ(f.root->getChildIndex(f.mediator<MsgLayerMediator>()->layer().get()), f.root->numChildren() - 1);
}

TEST(MainMediator, StateSwapPutsTheNewStateBelowTheLayer) {
  ScreenFixture f(layers);
  std::vector<std::string> log;
  auto login = std::make_shared<TestState>("login", &log);
  // The cast makes the body hold a pointer to the base mediator type, not to TestState.
  f.send(Notis::STATE_CHANGE, rt::Any(std::static_pointer_cast<rt::Mediator>(login)));
  auto game = std::make_shared<TestState>("game", &log);
  f.send(Notis::STATE_CHANGE, rt::Any(std::static_pointer_cast<rt::Mediator>(game)));

  // The old state leaves before the new one registers, and both stand at index 0, beneath the
  // message layer.
  EXPECT_EQ(log, (std::vector<std::string>{"login registered at 0", "login removed", "game registered at 0"}));
  EXPECT_EQ(f.main()->state(), game);
  EXPECT_EQ(login->view()->parent(), nullptr) << "the old state's view is destroyed";
  EXPECT_FALSE(f.facade.hasMediator("login"));
  EXPECT_EQ(f.root->getChildAt(0), game->view());
  EXPECT_EQ(f.root->getChildAt(f.root->numChildren() - 1), f.mediator<MsgLayerMediator>()->layer())
      << "the layer stays on top";
}

TEST(MainMediator, LockGameSwitchesTheStateInput) {
  ScreenFixture f(layers);
  std::vector<std::string> log;
  auto state = std::make_shared<TestState>("s", &log);
  f.send(Notis::UI_LOCK_GAME);  // no state yet: nothing happens
  f.send(Notis::STATE_CHANGE, rt::Any(std::static_pointer_cast<rt::Mediator>(state)));
  f.send(Notis::UI_LOCK_GAME);
  // Both flags matter: mouseEnabled covers the view itself and mouseChildren what lies inside it.
  EXPECT_FALSE(state->view()->mouseEnabled());
  EXPECT_FALSE(state->view()->mouseChildren());
  f.send(Notis::UI_UNLOCK_GAME);
  EXPECT_TRUE(state->view()->mouseEnabled());
  EXPECT_TRUE(state->view()->mouseChildren());
}

TEST(MainMediator, OneGuidePerRun) {
  ScreenFixture f(layers);
  int made = 0;
  // The counter shows how often the factory ran; the second request must find the guide already
  // made.
  MainMediator::guideClass = [&made](const std::shared_ptr<rt::DisplayObjectContainer>&) {
    ++made;
    return std::make_shared<rt::Mediator>("UIGuidelines");
  };
  f.send(Notis::INIT_GUIDELINES);
  f.send(Notis::INIT_GUIDELINES);
  // The factory is static and captures a local by reference, so it must be cleared before the test
  // returns.
  MainMediator::guideClass = nullptr;
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(f.facade.hasMediator("UIGuidelines"));
}

TEST(MainMediator, StageResizeIsRelayed) {
  ScreenFixture f(layers);
  auto l = std::make_shared<kxtest::NotificationRecorder>(std::vector<std::string>{Notis::RESIZE}, "listener");
  f.facade.registerMediator(l);
  f.stage->setSize(1280, 720);
  ASSERT_EQ(l->heard.size(), 1u);
  // The body is the stage itself, so a listener can read the new size from it.
  EXPECT_EQ(l->heard[0].body.get<rt::Stage>(), f.stage);
}

}  // namespace
