#include "Player.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Client.h"
#include "Recorder.h"
#include "fixtures/Fixtures.h"
#include "kx/base/Edition.h"
#include "kx/base/KXFacade.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/BindPath.h"
#include "kx/base/ui/KXMediator.h"
#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/view/MainMediator.h"
#include "kx/view/layer/MsgLayerMediator.h"
#include "kx/view/layer/ScreenClass.h"
#include "kx/view/ui/system/UIShowTip.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/mvc/Mediator.h"
#include "standin/Standin.h"

namespace fs = std::filesystem;

namespace scenario {

namespace {

struct Failure {
  std::string why;
};

// Counts the notifications a remote call's failure sends, under their own names.
class Notes : public rt::Mediator {
 public:
  static constexpr const char* NAME = "ScenarioNotes";
  Notes() : rt::Mediator(NAME) {}
  std::vector<std::string> listNotificationInterests() const override { return {Notis::LOGIN_AGIN, Notis::EXIT_LOGIN}; }
  void handleNotification(const rt::Notification& n) override { record(n.getName()); }
};

bool isWholeNumber(const std::string& s) {
  if (s.empty() || s.size() > 18) return false;
  for (size_t i = s[0] == '-' ? 1 : 0; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return s != "-";
}

// What a path names: the control (when the path ends at one) and its view.
struct Target {
  std::shared_ptr<rt::Mediator> owner;
  std::shared_ptr<KXMediator> control;
  rt::DisplayObjectPtr view;
};

class Runner {
 public:
  Runner(const Options& options, Client& client, std::unique_ptr<standin::Standin>& server)
      : opt_(options), client_(client), server_(server) {}

  void step(const Step& s) {
    const auto& w = s.words;
    const std::string& name = w[0];
    if (name == "start") {
      client_.start();
      started();
    } else if (name == "storage") {
      client_.setStorage(w[1], w[2]);
    } else if (name == "standin") {
      standin(w);
    } else if (name == "fault") {
      fault(w);
    } else if (name == "expire") {
      auto hold = server().lock();
      server().world().expireSessions();
    } else if (name == "call") {
      call(w);
    } else if (name == "wait") {
      client_.advance(std::stoll(w[1]));
    } else if (name == "hold") {
      client_.hold();
    } else if (name == "next") {
      try {
        client_.next(w.size() > 1 ? w[1] : std::string());
      } catch (const std::runtime_error& e) {
        throw Failure{e.what()};
      }
    } else if (name == "press") {
      press(w[1]);
    } else if (name == "type") {
      auto field = textFieldOf(resolve(w[1]));
      if (!field) throw Failure{w[1] + " is no text field"};
      client_.stage().setFocus(field.get());
      client_.host().type(w[2]);
    } else if (name == "clear") {
      // As a player empties a field: to its end, then Backspace until nothing is left.
      auto field = textFieldOf(resolve(w[1]));
      if (!field) throw Failure{w[1] + " is no text field"};
      client_.stage().setFocus(field.get());
      client_.host().key(rt::Keyboard::END, 0);
      for (int i = 0; i < 1000 && !field->text().empty(); ++i) client_.host().key(rt::Keyboard::BACKSPACE, 0);
      if (!field->text().empty()) throw Failure{w[1] + " cannot be emptied"};
    } else if (name == "enter") {
      auto field = textFieldOf(resolve(w[1]));
      if (!field) throw Failure{w[1] + " is no text field"};
      client_.stage().setFocus(field.get());
      client_.host().key(13, '\r');
    } else if (name == "drag") {
      drag(w[1], std::stod(w[2]), std::stod(w[3]), std::stoll(w[4]));
    } else if (name == "show") {
      show(w[1], w.size() > 2 ? rt::Any(rt::Value(w[2])) : rt::Any(), w.size() > 2);
    } else if (name == "hide") {
      AppUtil::send(Notis::UI_HIDE, rt::Value(w[1]));
    } else if (name == "msg") {
      AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(AppUtil::getLang(w[1])));
    } else if (name == "showMsg") {
      AppUtil::showMsg(w[1], [](const rt::Any&) { record("message.close"); });
    } else if (name == "showConfirm") {
      AppUtil::showConfirm(
          w[1], [](const rt::Any&) { record("confirm.ok"); }, [](const rt::Any&) { record("confirm.cancel"); });
    } else if (name == "loading") {
      AppUtil::send(Notis::DATA_LOADING, rt::Value(w[1] == "on"));
    } else if (name == "send") {
      AppUtil::send(w[1]);
    } else if (name == "screenshot") {
      std::error_code ec;
      fs::create_directories(opt_.screenshots, ec);
      std::string path = (fs::path(opt_.screenshots) / (w[1] + ".png")).string();
      if (!client_.host().screenshot(path)) throw Failure{"cannot write " + path};
      std::cout << "screenshot: " << fs::absolute(path).string() << "\n";
    } else if (name == "expect") {
      expect(s);
    }
  }

  // After each start of the client: its notes, and its connection when the stand-in runs.
  void started() {
    running_ = true;
    if (AppUtil::facade) AppUtil::facade->registerMediator(std::make_shared<Notes>());
    connect();
  }

 private:
  static std::string resolveText(const std::string& text) { return AppUtil::getLang(text); }

  std::shared_ptr<rt::Mediator> mediator(const std::string& name) const {
    return AppUtil::facade ? AppUtil::facade->retrieveMediator(name) : nullptr;
  }

  std::shared_ptr<MsgLayerMediator> layer() const {
    return std::dynamic_pointer_cast<MsgLayerMediator>(mediator(MsgLayerMediator::NAME));
  }

  static rt::DisplayObjectPtr viewOf(const rt::Mediator& m) {
    if (auto kx = dynamic_cast<const KXMediator*>(&m)) return kx->content();
    return m.getViewComponent().get<rt::DisplayObject>();
  }

  // "NAME.a.b": the mediator NAME, then the bound control path, then (for art children that no
  // control binds, such as "lab" labels) child names in the display tree.
  Target resolve(const std::string& path) const {
    Target t;
    size_t dot = path.find('.');
    std::string name = path.substr(0, dot);
    t.owner = mediator(name);
    if (!t.owner) throw Failure{"no screen or mediator named " + name};
    if (dot == std::string::npos) {
      t.view = viewOf(*t.owner);
      return t;
    }
    std::string rest = path.substr(dot + 1);
    if (auto kx = std::dynamic_pointer_cast<KXMediator>(t.owner)) {
      if ((t.control = findByPath(*kx, rest))) {
        t.view = t.control->content();
        if (!t.view) throw Failure{path + " is bound to no view"};
        return t;
      }
    }
    rt::DisplayObjectPtr at = viewOf(*t.owner);
    std::stringstream parts(rest);
    std::string part;
    while (at && std::getline(parts, part, '.')) {
      auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(at);
      at = c ? c->findDescendant<rt::DisplayObject>(part) : nullptr;
    }
    if (!at) throw Failure{"nothing at " + path};
    t.view = at;
    return t;
  }

  static bool onStageAndVisible(const rt::DisplayObject& v) {
    if (!v.stage()) return false;
    for (const rt::DisplayObject* o = &v; o; o = o->parent())
      if (!o->visible() || o->alpha() <= 0) return false;
    return true;
  }

  static rt::Point centre(const rt::DisplayObject& v) {
    rt::Rect b = v.getBounds(v.stage());
    return {b.x + b.width / 2, b.y + b.height / 2};
  }

  // Whether a press at the view's centre reaches the view (or something inside it).
  bool reaches(const rt::DisplayObject& v) {
    if (!onStageAndVisible(v)) return false;
    rt::Point c = centre(v);
    for (const rt::DisplayObject* o = client_.stage().targetAt(c.x, c.y); o; o = o->parent())
      if (o == &v) return true;
    return false;
  }

  std::string whatIsAt(const rt::DisplayObject& v) {
    rt::Point c = centre(v);
    auto* t = client_.stage().targetAt(c.x, c.y);
    std::string who = t && !t->name().empty() ? t->name() : "an unnamed object";
    return t == &client_.stage() ? "nothing" : who;
  }

  void press(const std::string& path) {
    Target t = resolve(path);
    if (!onStageAndVisible(*t.view)) throw Failure{path + " is not on screen"};
    if (!reaches(*t.view)) throw Failure{"the press at " + path + " goes to " + whatIsAt(*t.view)};
    rt::Point c = centre(*t.view);
    client_.host().click(c.x, c.y);
  }

  void drag(const std::string& path, double dx, double dy, std::int64_t ms) {
    Target t = resolve(path);
    if (!reaches(*t.view)) throw Failure{"the drag at " + path + " goes to " + whatIsAt(*t.view)};
    rt::Point c = centre(*t.view);
    client_.host().moveTo(c.x, c.y);
    client_.host().press(c.x, c.y);
    const std::int64_t steps = std::max<std::int64_t>(1, ms / 16);
    std::int64_t done = 0;
    for (std::int64_t i = 1; i <= steps; ++i) {
      std::int64_t at = ms * i / steps;
      client_.advance(at - done);
      done = at;
      double f = static_cast<double>(i) / static_cast<double>(steps);
      client_.host().moveTo(c.x + dx * f, c.y + dy * f);
    }
    client_.host().release(c.x + dx, c.y + dy);
  }

  void show(const std::string& name, rt::Any data, bool withData) {
    ScreenClass cls;
    if (name == UIShowTip::NAME)
      cls = ScreenClass::of<UIShowTip>();
    else
      cls = fixtureClass(name);
    if (!cls.create) throw Failure{"no screen " + name + " known to the runner"};
    rt::Any body = withData ? rt::Any::of(ScreenRequest{cls, std::move(data)}) : rt::Any::of(cls);
    AppUtil::send(Notis::UI_SHOW, body, name);
  }

  static std::shared_ptr<rt::TextField> textFieldOf(const Target& t) {
    if (auto f = std::dynamic_pointer_cast<rt::TextField>(t.view)) return f;
    rt::DisplayObjectPtr v = t.view;
    if (auto b = std::dynamic_pointer_cast<rt::SimpleButton>(v))
      v = b->currentState() ? b->currentState() : b->upState();
    if (auto f = std::dynamic_pointer_cast<rt::TextField>(v)) return f;
    auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(v);
    return c ? c->findDescendant<rt::TextField>() : nullptr;
  }

  bool shown(const std::string& name) const {
    auto m = mediator(name);
    auto l = layer();
    if (!m || !l) return false;
    auto v = viewOf(*m);
    return v && v->parent() == l->layer().get() && onStageAndVisible(*v);
  }

  std::vector<std::shared_ptr<rt::TextField>> messages() const {
    std::vector<std::shared_ptr<rt::TextField>> out;
    auto l = layer();
    if (!l) return out;
    for (const auto& c : l->layer()->children())
      if (auto f = std::dynamic_pointer_cast<rt::TextField>(c); f && f->visible() && f->alpha() > 0) out.push_back(f);
    return out;
  }

  void expect(const Step& s) {
    const auto& w = s.words;
    const std::string& what = w[1];
    auto check = [](bool ok, const std::string& why) {
      if (!ok) throw Failure{why};
    };
    if (what == "shown") {
      check(shown(w[2]), w[2] + " is not shown");
    } else if (what == "hidden") {
      check(!shown(w[2]), w[2] + " is shown");
    } else if (what == "text") {
      auto field = textFieldOf(resolve(w[2]));
      check(field != nullptr, w[2] + " shows no text");
      std::string want = resolveText(w[3]);
      check(field->text() == want, w[2] + " shows \"" + field->text() + "\", not \"" + want + "\"");
    } else if (what == "visible") {
      check(onStageAndVisible(*resolve(w[2]).view), w[2] + " is not visible");
    } else if (what == "invisible") {
      check(!onStageAndVisible(*resolve(w[2]).view), w[2] + " is visible");
    } else if (what == "greyed" || what == "ungreyed") {
      bool grey = false;
      for (const rt::DisplayObject* o = resolve(w[2]).view.get(); o; o = o->parent())
        grey = grey || !o->filters().empty();
      check(grey == (what == "greyed"), w[2] + (grey ? " is greyed" : " is not greyed"));
    } else if (what == "blocked") {
      Target t = resolve(w[2]);
      check(!reaches(*t.view), "a press reaches " + w[2]);
    } else if (what == "msg") {
      std::string want = resolveText(w[2]);
      bool found = false;
      for (auto& m : messages()) found = found || m->text() == want;
      check(found, "no floating message \"" + want + "\"");
    } else if (what == "msgs") {
      auto n = messages().size();
      check(n == std::stoul(w[2]), std::to_string(n) + " floating messages, not " + w[2]);
    } else if (what == "dialog") {
      check(shown(UIShowTip::NAME), "the dialog is not shown");
      auto tip = std::dynamic_pointer_cast<UIShowTip>(mediator(UIShowTip::NAME));
      std::string got = tip && tip->txtContent ? tip->txtContent->text() : "";
      std::string want = resolveText(w[2]);
      check(got == want, "the dialog says \"" + got + "\", not \"" + want + "\"");
    } else if (what == "loading") {
      auto l = layer();
      bool on = l && l->cover() && l->cover()->parent() == l->layer().get() && onStageAndVisible(*l->cover());
      check(on == (w[2] == "on"), std::string("the loading cover is ") + (on ? "shown" : "not shown"));
    } else if (what == "storage") {
      auto got = client_.storage(w[2]);
      if (w.size() < 4) {
        check(!got, w[2] + " holds \"" + got.value_or("") + "\"");
      } else {
        check(got.has_value(), w[2] + " is not in local storage");
        check(*got == w[3], w[2] + " holds \"" + *got + "\", not \"" + w[3] + "\"");
      }
    } else if (what == "called") {
      int n = calls()[w[2]];
      check(n == std::stoi(w[3]), w[2] + " was called " + std::to_string(n) + " times, not " + w[3]);
    } else if (what == "top") {
      auto l = layer();
      std::string top;
      if (l) {
        const auto& kids = l->layer()->children();
        for (auto it = kids.rbegin(); it != kids.rend() && top.empty(); ++it) {
          for (const auto& name : l->regList()) {
            auto m = mediator(name);
            if (m && viewOf(*m) == *it) top = name;
          }
        }
      }
      check(top == w[2], "the top screen is " + (top.empty() ? std::string("none") : top));
    } else if (what == "state") {
      auto main = std::dynamic_pointer_cast<MainMediator>(mediator(MainMediator::NAME));
      std::string got = main && main->state() ? main->state()->getMediatorName() : "none";
      check(got == w[2], "the game state is " + got);
    } else if (what == "clock") {
      check(resultClock_ >= 0, "no call's result handler saw a server clock");
      // The stand-in's clock runs on in real time from where it was set.
      long long want = std::stoll(w[2]);
      check(resultClock_ >= want && resultClock_ <= want + 2,
            "the result handler saw the server clock at " + std::to_string(resultClock_) + ", not " + w[2]);
    }
  }

  standin::Standin& server() {
    if (!server_) throw Failure{"no stand-in server (a standin step comes first)"};
    return *server_;
  }

  // standin [clock SECONDS] [player]
  void standin(const std::vector<std::string>& w) {
    if (!server_) {
      standin::Options options;
      std::string listPath;
      for (size_t i = 1; i + 1 < w.size(); ++i) {
        if (w[i] == "version") options.clientVersion = w[i + 1];
        if (w[i] == "list") listPath = w[i + 1];
        if (w[i] == "files") options.serverFiles = w[i + 1];
      }
      server_ = std::make_unique<standin::Standin>(options);
      if (server_->start(0) <= 0) throw Failure{"the stand-in cannot listen on loopback"};
      // The sign-in reaches the account service and the server list of this stand-in.
      static std::string accountGateway, serverList;
      accountGateway = server_->accountGateway();
      serverList = listPath.empty() ? server_->serverListUrl() : server_->baseUrl() + listPath;
      Edition::AMF_URL = accountGateway.c_str();
      Edition::SERVER_LIST = serverList.c_str();
    }
    for (size_t i = 1; i < w.size(); ++i) {
      if (w[i] == "clock" && i + 1 < w.size() && isWholeNumber(w[i + 1])) {
        auto hold = server_->lock();
        server_->world().setNow(std::stoll(w[++i]));
      } else if (w[i] == "player") {
        player_ = true;
      } else if ((w[i] == "version" || w[i] == "list" || w[i] == "files") && i + 1 < w.size()) {
        // Taken when the stand-in starts, above.
        ++i;
      } else {
        throw Failure{"standin takes clock SECONDS, version TEXT, list PATH, files PATH and player, not " + w[i]};
      }
    }
    connect();
  }

  // Points the client's game connection at the stand-in and, when asked, signs a player in on it.
  void connect() {
    if (!running_ || !server_ || (AppUtil::AMF && AppUtil::AMF->gateway() == server_->gameGateway())) return;
    AppUtil::AMF = std::make_shared<AMFConnect>(server_->gameGateway());
    if (!player_) return;
    std::string account, session;
    {
      auto hold = server_->lock();
      server_->world().accounts.create("player", "secret1");
      const auto* a = server_->world().accounts.signIn("player", "secret1");
      account = a->id;
      session = a->session;
    }
    bool in = false;
    client_.unheld([&] {
      AppUtil::AMF->open(
          "Vr_platform.kx_login", {rt::Value(account), rt::Value(session), rt::Value("1")},
          [&in](const rt::Value& v) { in = v.has("player_id"); }, {}, false);
      client_.pumpNetwork();
      client_.settle();
    });
    if (!in) throw Failure{"the player cannot sign in on the stand-in"};
  }

  // fault KIND [count N] [method NAME] [delayMs MS] [errno N] [errmsg TEXT]
  void fault(const std::vector<std::string>& w) {
    auto kind = standin::faultKind(w[1]);
    if (!kind) throw Failure{"no fault " + w[1] + " (drop, http500, truncated, garbled, slow, errno)"};
    standin::Fault f;
    f.kind = *kind;
    for (size_t i = 2; i + 1 < w.size(); i += 2) {
      const std::string& key = w[i];
      const std::string& v = w[i + 1];
      bool number = isWholeNumber(v);
      if (key == "count" && number)
        f.count = std::stoi(v);
      else if (key == "delayMs" && number)
        f.delayMs = std::stoi(v);
      else if (key == "errno" && number)
        f.errNo = std::stoi(v);
      else if (key == "method")
        f.method = v;
      else if (key == "errmsg")
        f.errMsg = v;
      else
        throw Failure{"fault option " + key + " " + v + " is not understood"};
    }
    if (w.size() % 2 != 0) throw Failure{"fault options come in pairs"};
    auto hold = server().lock();
    server().faults().add(std::move(f));
  }

  // call METHOD [ARGS...]: whole numbers go as numbers, anything else as text.
  void call(const std::vector<std::string>& w) {
    if (!AppUtil::AMF) throw Failure{"the client has no game connection"};
    std::vector<rt::Value> args;
    for (size_t i = 2; i < w.size(); ++i)
      args.push_back(isWholeNumber(w[i]) ? rt::Value(static_cast<double>(std::stoll(w[i]))) : rt::Value(w[i]));
    const std::string& method = w[1];
    AppUtil::AMF->open(
        method, std::move(args),
        [this, method](const rt::Value&) {
          record(method + ".result");
          resultClock_ = AppUtil::severTime.isSet() ? static_cast<long long>(AppUtil::severTime.seconds()) : -1;
        },
        [method](const rt::Value&) { record(method + ".fault"); });
  }

  const Options& opt_;
  Client& client_;
  std::unique_ptr<standin::Standin>& server_;
  bool running_ = false;
  bool player_ = false;
  long long resultClock_ = -1;  // the server clock a call's result handler last saw
};

}  // namespace

int play(const Options& options, const std::vector<Step>& steps, bool restarted) {
  int result = 0;
  // Outlives the client, whose open connections would otherwise hold up its stop.
  std::unique_ptr<standin::Standin> server;
  {
    Client client(options);
    Runner runner(options, client, server);
    // After a restart the client starts the way it does at `start`: behind the stand-in and
    // the stored values that the run's first steps set up, so that its start-up (the update
    // check, the remembered sign-in) meets them instead of the build's default addresses.
    std::size_t startAt = steps.size() + 1;
    if (restarted) {
      startAt = 0;
      while (startAt < steps.size() && (steps[startAt].words[0] == "standin" || steps[startAt].words[0] == "storage"))
        ++startAt;
    }
    for (std::size_t i = 0; i <= steps.size(); ++i) {
      if (i == startAt) {
        client.start();
        runner.started();
      }
      if (i == steps.size()) break;
      const Step& s = steps[i];
      try {
        runner.step(s);
      } catch (const Failure& f) {
        std::cerr << options.file << ":" << s.line << ": " << s.text << "\n  " << f.why << "\n";
        result = 1;
        break;
      } catch (const std::exception& e) {
        std::cerr << options.file << ":" << s.line << ": " << s.text << "\n  error: " << e.what() << "\n";
        result = 1;
        break;
      }
    }
    // The client's shared services go while the stage and the loop they use still exist.
    AppUtil::reset();
  }
  return result;
}

}  // namespace scenario
