#pragma once
// The client as a screen test needs it: a root view on a 1024x768 stage, the shipped UI
// packages and pictures read through the loader (or a loader the test answers), a game
// connection whose calls the test answers, a manual clock, and a recorder of notifications.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kx/base/KXFacade.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/KXMediator.h"
#include "kx/base/ui/UIBase.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/MainMediator.h"
#include "runtime/core/Any.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/render/Renderer.h"
#include "runtime/uipkg/Builder.h"
#include "support/FakeLoader.h"
#include "support/FakeTransport.h"
#include "support/ManualTime.h"
#include "support/NotificationRecorder.h"

namespace kxtest {

struct ScreenSetup {
  // The client's start-up on the root view: screen layer, state holder, command mappings.
  bool startup = false;
  // Without start-up, only the root mediator with its screen and message layers on the root.
  bool rootMediator = false;
  // Loads wait in `loader` for the test instead of reading the repository's data/.
  bool fakeLoader = false;
  // The shipped common language file as the "ui" table.
  bool commonTexts = true;
  // A game connection (AppUtil::AMF) whose calls land in `calls`.
  bool gameConnection = true;
  std::vector<std::string> interests = {Notis::UI_SHOW, Notis::UI_HIDE, Notis::UI_SHOW_MSG};

  // The whole client started, before any text is in; loads wait for the test unless the
  // repository's files are to be read. The recorder hears what the states send.
  static ScreenSetup started(bool realFiles = false) {
    return {.startup = true,
            .fakeLoader = !realFiles,
            .commonTexts = false,
            .interests = {Notis::UI_SHOW, Notis::EXIT_LOGIN, Notis::INIT_GUIDELINES, Notis::UPDATE_USER_INFO}};
  }
};

// A frame drawn by the renderer, read back pixel by pixel (unpremultiplied 0xAARRGGBB).
struct Picture {
  std::shared_ptr<rt::Renderer> renderer;
  std::uint32_t at(int x, int y) const { return renderer->pixel(x, y); }
  // How many different colours the frame holds: a blank or one-colour frame has one.
  int colours() const;
  // How many pixels differ from the other frame's.
  int differences(const Picture& other) const;
};

class ScreenFixture : public ManualTime {
 public:
  explicit ScreenFixture(ScreenSetup setup = {});
  virtual ~ScreenFixture();
  ScreenFixture(const ScreenFixture&) = delete;
  ScreenFixture& operator=(const ScreenFixture&) = delete;

  void settle() { loop.runUntilIdle(); }

  // A screen registered as the screen layer does it, its files loaded.
  template <class T>
  std::shared_ptr<T> open(rt::Any data = {}) {
    auto s = std::make_shared<T>();
    if (!data.isNone()) s->setData(data);
    facade.registerMediator(s);
    settle();
    settle();  // pictures asked for once the package is in
    return s;
  }
  // Makes a new state of that kind current, as the state holder does.
  template <class State>
  std::shared_ptr<State> enter() {
    auto s = std::make_shared<State>();
    AppUtil::send(Notis::STATE_CHANGE, s);
    return s;
  }
  std::shared_ptr<MainMediator> main() const { return mediator<MainMediator>(); }
  template <class M>
  std::shared_ptr<M> mediator() const {
    return facade.retrieveMediatorAs<M>(M::NAME);
  }
  void send(const std::string& name, rt::Any body = {}, std::string type = {}) {
    facade.sendNotification(name, std::move(body), std::move(type));
  }
  std::shared_ptr<UserProxy> user() const;

  void frames(UIBase& screen, int n);
  static void click(const rt::DisplayObjectPtr& target);
  static void click(const std::shared_ptr<KXMediator>& control) {
    ASSERT_TRUE(control);
    click(control->content());
  }
  // The root of a package whose root children are the given JSON nodes.
  static std::shared_ptr<rt::DisplayObjectContainer> view(const std::string& children);
  static rt::DisplayObjectPtr child(const std::shared_ptr<rt::DisplayObjectContainer>& root, const char* name) {
    return root->getChildByName(name);
  }
  // Draws the screen alone on the stage; with KX_SCREENSHOTS=DIR the picture is written there.
  Picture shot(UIBase& screen, const std::string& name);

  // Game calls: those of one method in order; answering the oldest open one of a method, or
  // the oldest open one of any.
  std::vector<FakeTransport::Sent*> callsOf(const std::string& method);
  void answer(const std::string& method, const rt::Value& reply);
  void answerOldest(const rt::Value& reply);

  // With a fake loader: answers the oldest waiting load of that path with the bytes or as a
  // failure (false when none waits).
  bool loadOk(const std::string& path, const std::string& content) { return loadDone(path, &content); }
  bool loadFail(const std::string& path) { return loadDone(path, nullptr); }

  std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768);
  std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
  FakeLoader* loader = nullptr;
  std::vector<FakeTransport::Sent> calls;  // before the facade: the connection made with it keeps them
  rt::Facade& facade;                      // AppUtil's
  std::shared_ptr<NotificationRecorder> recorder;

 private:
  rt::Facade& prepare(const ScreenSetup& setup);
  bool loadDone(const std::string& path, const std::string* content);
};

// The fixture as a GoogleTest fixture.
class ScreenTest : public ::testing::Test, public ScreenFixture {
 protected:
  explicit ScreenTest(ScreenSetup setup = {}) : ScreenFixture(std::move(setup)) {}
};

}  // namespace kxtest
