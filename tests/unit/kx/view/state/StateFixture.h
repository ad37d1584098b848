#pragma once
// The client started on a root view with a loader and a game connection that keep every
// request until the test answers it, on a manual clock.

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kx/base/KXFacade.h"
#include "kx/base/manage/LoaderManage.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/TweenUtil.h"
#include "kx/view/MainMediator.h"
#include "kx/view/layer/ScreenClass.h"
#include "kx/view/state/LoadingMediator.h"
#include "kx/view/ui/system/UIAnimation.h"
#include "runtime/core/EventLoop.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileReader.h"
#include "runtime/kit/Tweens.h"
#include "runtime/mvc/Facade.h"
#include "runtime/mvc/Mediator.h"
#include "unit/kx/base/net/FakeTransport.h"
#include "unit/kx/base/ui/FakeLoader.h"

namespace statefx {

inline rt::Value obj(std::initializer_list<std::pair<std::string_view, rt::Value>> members) {
  rt::Value o = rt::Value::object();
  for (const auto& [k, v] : members) o.set(k, v);
  return o;
}

// A game reply: errno 0 with the data, or the error number with a message.
inline rt::Value reply(rt::Value data, int errNo = 0) {
  return obj({{"errno", errNo}, {"errmsg", errNo ? "PHP:refused" : ""}, {"data", std::move(data)}, {"time", 0}});
}

inline std::string sourceFile(const std::string& relative) {
  std::ifstream in(std::string(KX_SOURCE_DIR) + "/" + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Hears what the states send.
class Spy : public rt::Mediator {
 public:
  Spy() : Mediator("StateSpy") {}
  std::vector<std::string> listNotificationInterests() const override {
    return {Notis::UI_SHOW, Notis::EXIT_LOGIN, Notis::INIT_GUIDELINES, Notis::UPDATE_USER_INFO};
  }
  void handleNotification(const rt::Notification& n) override {
    heard.push_back(n.getName());
    if (n.getName() == Notis::UI_SHOW && n.getType() == UIAnimation::NAME) {
      if (auto req = n.getBody().get<ScreenRequest>()) story.push_back(static_cast<int>(req->data.value().toInt()));
    }
  }
  int count(const std::string& name) const { return static_cast<int>(std::count(heard.begin(), heard.end(), name)); }
  std::vector<std::string> heard;
  std::vector<int> story;  // the parts of the opening story asked for
};

struct StateFixture {
  rt::ManualClock clock;
  rt::EventLoop loop{clock};
  rt::Tweens tweens{loop};
  std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768);
  std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
  FakeLoader* loader = nullptr;
  std::vector<FakeTransport::Sent> calls;
  std::shared_ptr<Spy> spy = std::make_shared<Spy>();

  // With `realFiles` resources come from the source tree's data/ folder, as in the program.
  explicit StateFixture(bool realFiles = false) {
    TweenUtil::install(loop, tweens);
    stage->addChild(root);
    if (realFiles) {
      AppUtil::init(rt::Any(root),
                    std::make_unique<LoaderManage>(std::make_shared<rt::FileReader>(loop, KX_SOURCE_DIR)));
    } else {
      auto l = std::make_unique<FakeLoader>();
      loader = l.get();
      AppUtil::init(rt::Any(root), std::move(l));
    }
    AppUtil::AMF = std::make_shared<AMFConnect>("http://127.0.0.1/gateway", std::make_unique<FakeTransport>(calls));
    AppUtil::facade->registerMediator(spy);
  }
  ~StateFixture() { AppUtil::reset(); }

  std::shared_ptr<LoadingMediator> startLoading() {
    auto m = std::make_shared<LoadingMediator>();
    AppUtil::send(Notis::STATE_CHANGE, m);
    return m;
  }
  std::shared_ptr<MainMediator> main() const {
    return AppUtil::facade->retrieveMediatorAs<MainMediator>(MainMediator::NAME);
  }
  std::shared_ptr<UserProxy> user() const { return AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME); }

  // The calls of that method so far, in order.
  std::vector<FakeTransport::Sent*> callsOf(const std::string& method) {
    std::vector<FakeTransport::Sent*> out;
    for (auto& c : calls)
      if (c.target == method) out.push_back(&c);
    return out;
  }
  // Answers the oldest unanswered call of that method.
  void answer(const std::string& method, const rt::Value& r) {
    for (auto& c : calls) {
      if (c.target != method || !c.handlers.onResult) continue;
      auto h = std::move(c.handlers.onResult);
      c.handlers = {};
      h(r);
      return;
    }
    ADD_FAILURE() << "no open call of " << method;
  }

  // Answers the oldest waiting load of that path, with the text or as a failure.
  bool loadDone(const std::string& path, const std::string* content) {
    for (auto& r : loader->requests) {
      if (r.path != path || (!r.rhand && !r.fhand)) continue;
      auto rh = std::move(r.rhand);
      auto fh = std::move(r.fhand);
      r.rhand = {};
      r.fhand = {};
      if (content) {
        auto bytes = std::make_shared<rt::ByteArray>();
        bytes->bytes.assign(content->begin(), content->end());
        auto vo = std::make_shared<LoadVO>(path, rt::Value(bytes));
        if (rh) rh(vo);
      } else if (fh) {
        fh(std::make_shared<LoadVO>(path));
      }
      return true;
    }
    return false;
  }
  bool loadOk(const std::string& path, const std::string& content) { return loadDone(path, &content); }
  bool loadFail(const std::string& path) { return loadDone(path, nullptr); }
};

}  // namespace statefx
