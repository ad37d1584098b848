#pragma once
// The three screens of a new player's start with their real packages, language files and
// head pictures, a recorder of what they send, and a game connection whose replies the test
// gives.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "kx/base/KXFacade.h"
#include "kx/base/loader/KXLoader.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/UIBase.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/layer/ScreenClass.h"
#include "kx/view/ui/system/UICreateCompany.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Event.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/render/Renderer.h"
#include "runtime/uipkg/Builder.h"
#include "unit/kx/base/net/FakeTransport.h"
#include "unit/kx/base/ui/FakeLoader.h"

// The path is relative to the source tree and the file is read as bytes, unchanged. A file that
// cannot be opened gives an empty string and no error, so a wrong path shows up only where the
// content is used.
inline std::string readSource(const std::string& path) {
  std::ifstream in(std::string(KX_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What the screens send: screen requests, hides, floating messages, the start-of-game lists.
class Recorder : public rt::Mediator {
 public:
  Recorder() : rt::Mediator("Recorder") {}
  std::vector<std::string> listNotificationInterests() const override {
    return {Notis::UI_SHOW, Notis::UI_HIDE, Notis::UI_SHOW_MSG, UICreateCompany::INIT_PLAYER_LIST};
  }
  void handleNotification(const rt::Notification& n) override {
    // A screen request is written as the screen's name and its data, such as
    // "show:cg_animation:2", or as the name alone when the body holds no request. The other
    // notifications are written with their own name first, such as "UI_HIDE:create_role".
    if (n.getName() == Notis::UI_SHOW) {
      auto request = n.getBody().get<ScreenRequest>();
      heard.push_back("show:" + n.getType() + (request ? ":" + request->data.value().toString() : ""));
    } else
      heard.push_back(n.getName() + ":" + n.getBody().value().toString());
  }
  std::vector<std::string> heard;
};

class StoryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    answered = 0;
    AppUtil::facade = std::make_unique<KXFacade>();
    auto l = std::make_unique<FakeLoader>();
    // The plain pointer is taken before ownership moves to AppUtil::load. It is valid until
    // TearDown() releases the loader.
    loader = l.get();
    AppUtil::load = std::move(l);
    AppUtil::lang = std::make_unique<Lang>();
    AppUtil::lang->add("ui", readSource("data/res/lang/cn/ui.txt"));
    AppUtil::size = {0, 0, 1024, 768};
    recorder = std::make_shared<Recorder>();
    AppUtil::facade->registerMediator(recorder);
    // The fake transport writes what is sent into calls, which is why the list and the answered
    // index are reset before it is made.
    AppUtil::AMF = std::make_shared<AMFConnect>("http://127.0.0.1/gateway", std::make_unique<FakeTransport>(calls));
  }
  // These services are global and would otherwise live on into the next test. The tables are
  // released too, so a test that needs them calls tables() itself.
  void TearDown() override {
    AppUtil::AMF.reset();
    AppUtil::db.reset();
    AppUtil::facade.reset();
    AppUtil::lang.reset();
    AppUtil::load.reset();
  }

  // The player as the reply to role creation leaves it.
  void player(const std::string& name, int sex, int origin) {
    rt::Value info = rt::Value::object();
    info.set("player_name", name);
    info.set("sex", sex);
    info.set("origin_id", origin);
    auto proxy = std::make_shared<UserProxy>(info);
    // The values are set on the player directly as well, so they hold whatever the proxy makes of
    // info.
    proxy->playerVO.player_name = name;
    proxy->playerVO.sex = sex;
    proxy->playerVO.origin_id = origin;
    AppUtil::facade->registerProxy(proxy);
  }

  void tables() {
    // Turns a list into a map keyed by the id as text, so the row with id 1 is found under "1". A
    // repeated id would replace the earlier row.
    auto rows = [](const std::vector<rt::Value>& list, const char* key) {
      rt::Value map = rt::Value::object();
      for (auto& r : list) map.set(r.get(key).toString(), r);
      return map;
    };
    auto row = [](std::initializer_list<std::pair<const char*, rt::Value>> kv) {
      rt::Value v = rt::Value::object();
      for (const auto& [k, x] : kv) v.set(k, x);
      return v;
    };
    std::map<std::string, rt::Value, std::less<>> t;
    t["origin"] =
        rows({row({{"origin_id", 1}, {"origin_name", "渔村子弟"}, {"description", "在香港仔的渔船上长大。"}}),
              row({{"origin_id", 2}, {"origin_name", "唐楼街坊"}, {"description", "九龙城寨边的唐楼里长大。"}}),
              row({{"origin_id", 3}, {"origin_name", "留洋学子"}, {"description", "刚从英国读完电影回来。"}})},
             "origin_id");
    // City 2 is entered before city 1, so a screen that lists them by id cannot pass merely by
    // keeping the order of entry.
    t["city"] = rows({row({{"city_id", 2}, {"city_name", "九龙"}, {"description", "人烟稠密，戏院林立。"}}),
                      row({{"city_id", 1}, {"city_name", "香港岛"}, {"description", "洋行与银行的所在。"}})},
                     "city_id");
    // The people of a city are spread over its streets: city 1 has 120 + 80 = 200, city 2 has 300
    // in a single street.
    t["street"] = rows({row({{"street_id", 1}, {"city_id", 1}, {"population", 120}}),
                        row({{"street_id", 2}, {"city_id", 1}, {"population", 80}}),
                        row({{"street_id", 3}, {"city_id", 2}, {"population", 300}})},
                       "street_id");
    AppUtil::db = DBUtil::fromRaw(std::move(t));
  }

  // Answers the screen's file requests with the files of the repository; pictures too.
  void serve() {
    // The size is read again on each round because a handler can ask for more files while the loop
    // runs, and those are then served in the same pass.
    for (std::size_t i = 0; i < loader->requests.size(); ++i) {
      // A copy, since a request added by a handler can move the list's elements while r is still
      // in use.
      auto r = loader->requests[i];
      if (r.kind == "done") continue;
      // Marked before the handler runs, so that neither a nested nor a later serve() answers the
      // same request twice.
      loader->requests[i].kind = "done";
      auto vo = std::make_shared<LoadVO>(r.path);
      const std::string file = "data/" + r.path;
      if (r.kind == "swf") {
        vo->loader = std::make_shared<KXLoader>(nullptr, r.path);
        vo->loader->package = rt::uipkg::parse(readSource(file)).package;
        ASSERT_TRUE(vo->loader->package) << file;
        vo->loader->content = rt::uipkg::build(*vo->loader->package);
      } else if (r.kind == "bytes") {
        vo = std::make_shared<LoadVO>(r.path, rt::Value(readSource(file)));
      } else if (r.kind == "bitmap") {
        std::string bytes = readSource(file);
        vo->bitmapData =
            rt::BitmapData::fromBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        // A picture that cannot be decoded takes the failure path and skips the success handler
        // below. A missing picture file ends here as well.
        if (!vo->bitmapData) {
          if (r.fhand) r.fhand(vo);
          continue;
        }
      }
      if (r.rhand) r.rhand(vo);
    }
  }

  template <class T>
  std::shared_ptr<T> open(rt::Any data = {}) {
    auto s = std::make_shared<T>();
    // The data is in place before the screen is registered. Without data setData() is not called
    // at all, which is not the same as passing an empty value.
    if (!data.isNone()) s->setData(data);
    AppUtil::facade->registerMediator(s);
    serve();
    serve();  // pictures asked for once the package is in
    return s;
  }

  // Only the event is sent, n times in a row. No real time passes, so this moves what counts
  // frames and not what reads a clock.
  void frames(UIBase& screen, int n) {
    for (int i = 0; i < n; ++i) {
      rt::Event e(rt::Event::ENTER_FRAME);
      screen.content()->dispatchEvent(e);
    }
  }

  // The reply of the oldest unanswered call.
  void reply(const rt::Value& data) {
    // Calls are answered in the order they were sent, and answered is the index of the next one. A
    // reply with no open call fails the test instead of reading past the end.
    ASSERT_LT(answered, calls.size());
    rt::Value envelope = rt::Value::object();
    // An errno of 0 marks success, so this helper cannot play a refusal.
    envelope.set("errno", 0);
    envelope.set("data", data);
    calls[answered++].handlers.onResult(envelope);
  }

  // Draws the screen alone on a stage and writes it when KX_SCREENSHOTS names a folder.
  void shot(UIBase& screen, const std::string& name) {
    // A click just before may have asked for a new picture, which must arrive before the drawing.
    serve();
    rt::Stage stage(1024, 768);
    stage.addChild(screen.content());
    rt::Renderer renderer;
    renderer.render(stage, true);
    if (const char* dir = std::getenv("KX_SCREENSHOTS")) {
      EXPECT_TRUE(renderer.writePng(std::string(dir) + "/" + name + ".png"));
    }
    // The stage is local to this call, so the content is taken off it before it goes and the
    // screen can be drawn again later.
    stage.removeChild(screen.content());
  }

  FakeLoader* loader = nullptr;
  std::shared_ptr<Recorder> recorder;
  std::vector<FakeTransport::Sent> calls;
  std::size_t answered = 0;
};
