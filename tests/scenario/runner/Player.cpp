#include "Player.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Client.h"
#include "Model.h"
#include "Paths.h"
#include "Recorder.h"
#include "ScreenData.h"
#include "fixtures/Fixtures.h"
#include "kx/base/Edition.h"
#include "kx/base/KXFacade.h"
#include "kx/base/loader/KXBitmap.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/KXMediator.h"
#include "kx/base/ui/ScreenCatalog.h"
#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/view/MainMediator.h"
#include "kx/view/layer/MsgLayerMediator.h"
#include "kx/view/ui/guide/UIGuidelines.h"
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

// Thrown when a step does not hold or cannot be done. It is not derived from std::exception, so
// play can tell it from an unexpected error and print only its reason.
struct Failure {
  std::string why;
};

// Counts the notifications a remote call's failure sends, under their own names, and every
// screen request by the NAME it carries.
class Notes : public rt::Mediator {
 public:
  static constexpr const char* NAME = "ScenarioNotes";
  Notes() : rt::Mediator(NAME) {}
  std::vector<std::string> listNotificationInterests() const override {
    return {Notis::LOGIN_AGIN, Notis::EXIT_LOGIN, Notis::UI_SHOW};
  }
  void handleNotification(const rt::Notification& n) override {
    // A screen request is counted by its type, where show puts the screen's name, and not as
    // UI_SHOW itself; `expect requested` reads these counts.
    if (n.getName() == Notis::UI_SHOW)
      ++requests()[n.getType()];
    else
      record(n.getName());
  }
};

// Counts one notification a scenario watches, under its name.
class Watch : public rt::Mediator {
 public:
  // The notification is part of the mediator's name, so watches on different notifications can be
  // registered side by side. The base is built before the member, so the text is read before it is
  // moved from.
  explicit Watch(std::string notification)
      : rt::Mediator("ScenarioWatch:" + notification), notification_(std::move(notification)) {}
  std::vector<std::string> listNotificationInterests() const override { return {notification_}; }
  void handleNotification(const rt::Notification& n) override { record(n.getName()); }

 private:
  std::string notification_;
};

// Accepts an optional minus and digits, at most 18 characters in all, which keeps std::stoll
// within range for any accepted word. `-7` passes; `+7`, `-`, an empty word and a 19-digit number
// do not, and are treated as text where callers allow it.
bool isWholeNumber(const std::string& s) {
  if (s.empty() || s.size() > 18) return false;
  for (size_t i = s[0] == '-' ? 1 : 0; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return s != "-";
}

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
    } else if (name == "seed") {
      seed(w);
    } else if (name == "serverlist") {
      nlohmann::json spec = {{"count", std::stoi(w[1])}};
      if (w.size() == 4) spec["version"] = w[3];
      auto hold = server().lock();
      server().setServerList(spec);
    } else if (name == "update") {
      nlohmann::json cmd = jsonArg(w[1]);
      auto hold = server().lock();
      server().pushUpdate(cmd);
    } else if (name == "random") {
      nlohmann::json outcome = jsonArg(w[2]);
      auto hold = server().lock();
      server().scriptRandom(w[1], outcome);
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
      client_.type(w[2]);
    } else if (name == "clear") {
      // As a player empties a field: to its end, then Backspace until nothing is left.
      auto field = textFieldOf(resolve(w[1]));
      if (!field) throw Failure{w[1] + " is no text field"};
      client_.stage().setFocus(field.get());
      client_.key(rt::Keyboard::END);
      // The bound of 1000 keys ends the step with a failure when the field does not take
      // Backspace, where an open loop would hang.
      for (int i = 0; i < 1000 && !field->text().empty(); ++i) client_.key(rt::Keyboard::BACKSPACE);
      if (!field->text().empty()) throw Failure{w[1] + " cannot be emptied"};
    } else if (name == "enter") {
      auto field = textFieldOf(resolve(w[1]));
      if (!field) throw Failure{w[1] + " is no text field"};
      client_.stage().setFocus(field.get());
      client_.key(rt::Keyboard::ENTER);
    } else if (name == "drag") {
      drag(w[1], std::stod(w[2]), std::stod(w[3]), std::stoll(w[4]));
    } else if (name == "show") {
      show(w[1], w.size() > 2 ? data(w[2]) : rt::Any(), w.size() > 2);
    } else if (name == "watch") {
      watch(w[1]);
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
    } else if (name == "resize") {
      client_.stage().setSize(std::stoi(w[1]), std::stoi(w[2]));
    } else if (name == "midnight") {
      client_.deviceBeforeMidnight(std::stoll(w[1]));
    } else if (name == "screenshot") {
      std::error_code ec;
      fs::create_directories(opt_.screenshots, ec);
      std::string path = (fs::path(opt_.screenshots) / (w[1] + ".png")).string();
      if (!client_.screenshot(path)) throw Failure{"cannot write " + path};
      std::cout << "screenshot: " << fs::absolute(path).string() << "\n";
    } else if (name == "expect") {
      expect(s);
    }
  }

  // After each start of the client: its notes, and its connection when the stand-in runs.
  void started() {
    running_ = true;
    if (AppUtil::facade) {
      // Registered before connect, so notifications sent during the sign-in are counted too.
      // Watches are made anew from watched_, which also holds those asked for before there was a
      // facade.
      AppUtil::facade->registerMediator(std::make_shared<Notes>());
      for (const auto& n : watched_) AppUtil::facade->registerMediator(std::make_shared<Watch>(n));
    }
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

  // Turns PathError into Failure so a bad path reads as a failed step. The Target it returns has a
  // view, which callers dereference without a further check.
  Target resolve(const std::string& path) const {
    if (!AppUtil::facade) throw Failure{"the client has no facade yet"};
    try {
      return resolvePath(*AppUtil::facade, path);
    } catch (const PathError& e) {
      throw Failure{e.what()};
    }
  }

  std::shared_ptr<UserProxy> model() const {
    return AppUtil::facade ? AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
  }

  // An ancestor that is invisible or fully transparent hides the view as well, so the whole chain
  // up to the stage is walked. Being covered by something else does not count here; reaches tests
  // that.
  static bool onStageAndVisible(const rt::DisplayObject& v) {
    if (!v.stage()) return false;
    for (const rt::DisplayObject* o = &v; o; o = o->parent())
      if (!o->visible() || o->alpha() <= 0) return false;
    return true;
  }

  // In stage coordinates: bounds from x 10 with width 80 give 50. The view has to be on the stage,
  // since the bounds are taken relative to it.
  static rt::Point centre(const rt::DisplayObject& v) {
    rt::Rect b = v.getBounds(v.stage());
    return {b.x + b.width / 2, b.y + b.height / 2};
  }

  // Whether a press at the view's centre reaches the view (or something inside it).
  bool reaches(const rt::DisplayObject& v) {
    if (!onStageAndVisible(v)) return false;
    rt::Point c = centre(v);
    // The hit object may be a child of the view, so the search climbs its parents until it meets
    // the view. An object from elsewhere lying over the centre leads up past the view to null.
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
    client_.click(c.x, c.y);
  }

  void drag(const std::string& path, double dx, double dy, std::int64_t ms) {
    Target t = resolve(path);
    if (!reaches(*t.view)) throw Failure{"the drag at " + path + " goes to " + whatIsAt(*t.view)};
    rt::Point c = centre(*t.view);
    client_.moveTo(c.x, c.y);
    client_.press(c.x, c.y);
    // About one move per 16 ms, and at least one for a short or zero duration. For 100 ms there
    // are 6 steps, ending at 16, 33, 50, 66, 83 and 100; advancing by the difference to the last
    // of these keeps rounding from adding up, so the total is exactly ms.
    const std::int64_t steps = std::max<std::int64_t>(1, ms / 16);
    std::int64_t done = 0;
    for (std::int64_t i = 1; i <= steps; ++i) {
      std::int64_t at = ms * i / steps;
      client_.advance(at - done);
      done = at;
      double f = static_cast<double>(i) / static_cast<double>(steps);
      client_.moveTo(c.x + dx * f, c.y + dy * f);
    }
    client_.release(c.x + dx, c.y + dy);
  }

  // By NAME alone, as the client's own requests for screens it does not include: the screen
  // layer makes the screen from the catalogue.
  static void show(const std::string& name, rt::Any data, bool withData) {
    if (!ScreenCatalog::find(name)) throw Failure{"no screen " + name + " in the screen catalogue"};
    AppUtil::send(Notis::UI_SHOW, withData ? ScreenClass::named(std::move(data)) : rt::Any(), name);
  }

  rt::Any data(const std::string& spec) const {
    try {
      return screenData(spec, AppUtil::db.get(), model().get());
    } catch (const DataError& e) {
      throw Failure{e.what()};
    }
  }

  // Watched before the start: registered once the client has its facade.
  void watch(const std::string& notification) {
    watched_.push_back(notification);
    if (running_ && AppUtil::facade) AppUtil::facade->registerMediator(std::make_shared<Watch>(notification));
  }

  static std::shared_ptr<rt::TextField> textFieldOf(const Target& t) {
    // Tries the view itself, then the state a button shows (its up state if it has no current
    // one), then a text field inside the result. Null means there is no text field, which callers
    // must test for.
    if (auto f = std::dynamic_pointer_cast<rt::TextField>(t.view)) return f;
    rt::DisplayObjectPtr v = t.view;
    if (auto b = std::dynamic_pointer_cast<rt::SimpleButton>(v))
      v = b->currentState() ? b->currentState() : b->upState();
    if (auto f = std::dynamic_pointer_cast<rt::TextField>(v)) return f;
    auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(v);
    return c ? c->findDescendant<rt::TextField>() : nullptr;
  }

  // A screen counts as shown only if its view is a direct child of the message layer and visible;
  // a registered mediator alone is not enough, nor a view placed elsewhere on the stage.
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
    // The text for why is built even when ok is true, so a null test has to stand in a check of
    // its own before a line that reads through the pointer.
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
    } else if (what == "literal") {
      // As written: a text from outside that looks like a reference must still show as typed.
      auto field = textFieldOf(resolve(w[2]));
      check(field != nullptr, w[2] + " shows no text");
      check(field->text() == w[3], w[2] + " shows \"" + field->text() + "\", not \"" + w[3] + "\"");
    } else if (what == "sent" || what == "notsent") {
      sent(w);
    } else if (what == "sends") {
      const int n = sends(w[2]);
      check(n == std::stoi(w[3]), w[2] + " was sent " + std::to_string(n) + " times, not " + w[3]);
    } else if (what == "requested") {
      int n = requests()[w[2]];
      check(n == std::stoi(w[3]), w[2] + " was requested " + std::to_string(n) + " times, not " + w[3]);
    } else if (what == "model") {
      auto m = model();
      check(m != nullptr, "no player model is registered");
      std::string got;
      try {
        got = readModel(*m, w[2]);
      } catch (const ModelError& e) {
        throw Failure{e.what()};
      }
      check(got == w[3], w[2] + " is \"" + got + "\", not \"" + w[3] + "\"");
    } else if (what == "visible") {
      check(onStageAndVisible(*resolve(w[2]).view), w[2] + " is not visible");
    } else if (what == "invisible") {
      check(!onStageAndVisible(*resolve(w[2]).view), w[2] + " is visible");
    } else if (what == "picture") {
      auto bitmap = std::dynamic_pointer_cast<KXBitmap>(resolve(w[2]).view);
      check(bitmap != nullptr, w[2] + " is no picture view");
      check(bitmap->url() == w[3], w[2] + " is for \"" + bitmap->url() + "\", not \"" + w[3] + "\"");
      check(bitmap->bitmapData() != nullptr, w[2] + " has no picture of " + w[3] + " in");
    } else if (what == "bounds") {
      // On the stage, to the pixel: where the player sees it.
      rt::DisplayObjectPtr v = resolve(w[2]).view;
      check(v->stage() != nullptr, w[2] + " is not on the stage");
      rt::Rect b = v->getBounds(v->stage());
      const double want[] = {std::stod(w[3]), std::stod(w[4]), std::stod(w[5]), std::stod(w[6])};
      const double got[] = {b.x, b.y, b.width, b.height};
      bool near = true;
      // Each of the four values may be off by less than 1: 100.6 passes for 100, and 101 does not.
      for (int i = 0; i < 4; ++i) near = near && std::abs(got[i] - want[i]) < 1;
      std::ostringstream seen;
      seen << b.x << " " << b.y << " " << b.width << " " << b.height;
      check(near, w[2] + " lies at " + seen.str() + ", not " + w[3] + " " + w[4] + " " + w[5] + " " + w[6]);
    } else if (what == "greyed" || what == "ungreyed") {
      bool grey = false;
      // A filter on any ancestor counts, because filters on a container affect what is inside it;
      // which filter it is does not matter to this test.
      for (const rt::DisplayObject* o = resolve(w[2]).view.get(); o; o = o->parent())
        grey = grey || !o->filters().empty();
      check(grey == (what == "greyed"), w[2] + (grey ? " is greyed" : " is not greyed"));
    } else if (what == "blocked") {
      Target t = resolve(w[2]);
      // Holds for a covered view and also for one that is hidden or off the stage, as reaches is
      // false for each.
      check(!reaches(*t.view), "a press reaches " + w[2]);
    } else if (what == "guide") {
      expectGuide(w[2], resolveText(w[3]), w[4]);
    } else if (what == "noguide") {
      auto g = guide();
      check(!g || !g->masked(), "the guide's mask is drawn");
      for (const auto& p : {g ? g->guide : nullptr, g ? g->_guide : nullptr})
        check(!p || !p->content() || !onStageAndVisible(*p->content()), "a pointer of the guide is visible");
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
        // With no value given, the key must be absent. value_or is needed because the message is
        // built even when nothing is stored, where *got would be undefined.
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
        // Later children lie on top, so the list is walked from its end. Children that are no
        // registered screen's view, such as floating messages, are passed over, and the walk stops
        // once a name is found.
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

  std::shared_ptr<UIGuidelines> guide() const {
    return std::dynamic_pointer_cast<UIGuidelines>(mediator(UIGuidelines::NAME));
  }

  // The current step drawn on the control at `path`: the mask with its hole over the control,
  // the pointer of that side at its edge (the bob moves it up to 20 pixels right), the text.
  void expectGuide(const std::string& path, const std::string& text, const std::string& side) {
    auto g = guide();
    if (!g) throw Failure{"no guide is made"};
    const GuidelVO* step = g->current();
    if (!g->masked() || !step || !g->currentTarget()) throw Failure{"no step of the guide is drawn"};
    // The leading dot makes the target match whole words: target `btnOK` fits `city_main.btnOK`
    // but not `city_main.xbtnOK`. The part before it, the screen, is settled by comparing the
    // views below.
    const std::string tail = "." + step->target;
    if (path.size() < tail.size() || path.compare(path.size() - tail.size(), tail.size(), tail) != 0)
      throw Failure{"the guide points at " + step->target + ", not at " + path};
    Target t = resolve(path);
    if (t.view != g->currentTarget()->content())
      throw Failure{"the guide points at " + step->target + " of another screen than " + path};
    rt::Rect b = t.view->getBounds(t.view->stage());
    // A control at 100, 50 sized 100 by 40 expects a hole at 102, 52 sized 96 by 36, each value
    // within 1.
    const rt::Rect want{b.x + 2, b.y + 2, b.width - 4, b.height - 4};
    const rt::Rect& hole = g->hole();
    if (std::abs(hole.x - want.x) > 1 || std::abs(hole.y - want.y) > 1 || std::abs(hole.width - want.width) > 1 ||
        std::abs(hole.height - want.height) > 1)
      throw Failure{"the mask's hole is not the control's bounds less 2 pixels each side"};
    // `R` picks _guide and any other side picks guide; only the chosen one of the two may be
    // visible.
    auto pointer = side == "R" ? g->_guide : g->guide;
    auto other = side == "R" ? g->guide : g->_guide;
    if (!pointer->content() || !onStageAndVisible(*pointer->content()))
      throw Failure{"the pointer " + side + " is not shown"};
    if (other->content() && onStageAndVisible(*other->content()))
      throw Failure{"the pointer of the other side is shown"};
    rt::Point at = pointer->content()->localToGlobal({0, 0});
    const double edge = side == "R" ? want.right() : want.x;
    const double middle = want.y + want.height / 2;
    // For a hole at 102, 52 sized 96 by 36 the edge is 198 on side `R` and 102 otherwise, and the
    // middle is 70. The allowed x then runs from 197 to 219 on `R`: one pixel of slack at each end
    // of the 20 pixel bob.
    if (at.x < edge - 1 || at.x > edge + 21 || std::abs(at.y - middle) > 1) {
      std::ostringstream seen;
      seen << "the pointer stands at " << at.x << " " << at.y << ", not at " << edge << " " << middle;
      throw Failure{seen.str()};
    }
    auto field = pointer->findTextField();
    std::string got = field ? field->text() : "";
    if (got != text) throw Failure{"the pointer says \"" + got + "\", not \"" + text + "\""};
  }

  standin::Standin& server() {
    if (!server_) throw Failure{"no stand-in server (a standin step comes first)"};
    return *server_;
  }

  // standin [clock SECONDS] [player]
  void standin(const std::vector<std::string>& w) {
    if (!server_) {
      standin::Options options;
      // The server outlives the client's restarts: what it keeps is read back by the next run.
      options.stateFile = (fs::path(opt_.storage) / "standin-state.json").string();
      std::string listPath;
      // version and files go into the options before the server is constructed, hence this pass
      // ahead of the checking loop below.
      for (size_t i = 1; i + 1 < w.size(); ++i) {
        if (w[i] == "version") options.clientVersion = w[i + 1];
        if (w[i] == "list") listPath = w[i + 1];
        if (w[i] == "files") options.serverFiles = w[i + 1];
      }
      server_ = std::make_unique<standin::Standin>(options);
      // Port 0 lets the system choose a free port, so the addresses below can be asked for only
      // after this.
      if (server_->start(0) <= 0) throw Failure{"the stand-in cannot listen on loopback"};
      // The sign-in reaches the account service and the server list of this stand-in.
      static std::string accountGateway, serverList;
      // Edition is given bare character pointers, so the strings are static to outlive this call.
      // Assigning may move their buffers, hence c_str is taken again after each assignment.
      accountGateway = server_->accountGateway();
      serverList = listPath.empty() ? server_->serverListUrl() : server_->baseUrl() + listPath;
      Edition::AMF_URL = accountGateway.c_str();
      Edition::SERVER_LIST = serverList.c_str();
      // The server's clock moves with the client's manual clock, from the real time now.
      auto hold = server_->lock();
      server_->setClockSource(client_.serverClock(static_cast<double>(server_->world().now())));
    }
    for (size_t i = 1; i < w.size(); ++i) {
      // The index is moved on past a value here, so `clock 1000 player` is read as one pair and
      // one word. A clock without a whole number falls through to the failure.
      if (w[i] == "clock" && i + 1 < w.size() && isWholeNumber(w[i + 1])) {
        auto hold = server_->lock();
        server_->setClockSource(client_.serverClock(static_cast<double>(std::stoll(w[++i]))));
      } else if (w[i] == "player") {
        player_ = true;
      } else if ((w[i] == "version" || w[i] == "list" || w[i] == "files") && i + 1 < w.size()) {
        // Taken when the stand-in starts, above.
        ++i;
      } else {
        throw Failure{"standin takes clock SECONDS, version TEXT, list PATH, files PATH and player, not " + w[i]};
      }
    }
    // Joins a client that is already running; before the start connect does nothing, and started
    // calls it again.
    connect();
  }

  // A JSON value written in the step, or the file of that name beside the scenario.
  nlohmann::json jsonArg(const std::string& word) const {
    std::string text = word;
    // Only an opening brace or bracket marks inline JSON; any other word, even a number, is a file
    // name relative to the scenario's folder.
    if (word.empty() || (word[0] != '{' && word[0] != '[')) {
      fs::path file = fs::path(opt_.file).parent_path() / word;
      std::ifstream in(file, std::ios::binary);
      if (!in) throw Failure{"cannot read " + file.string()};
      std::stringstream buf;
      buf << in.rdbuf();
      text = buf.str();
    }
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) throw Failure{word + " is not valid JSON"};
    return j;
  }

  // seed player [ACCOUNT] DATA, seed world DATA
  void seed(const std::vector<std::string>& w) {
    nlohmann::json data = jsonArg(w.back());
    // DATA is the last word in each form, so four words mean an account was named: `seed player
    // second data.json` gives `second`, and `seed player data.json` gives `player`.
    std::string account = w.size() == 4 ? w[2] : "player";
    auto hold = server().lock();
    try {
      if (w[1] == "world") {
        server().seedWorld(data);
        return;
      }
      // The account of `standin player`, or one named here, with the scenarios' password.
      server().world().accounts.create(account, "secret1");
      server().seedPlayer(account, data);
    } catch (const std::invalid_argument& e) {
      throw Failure{std::string("the stand-in refuses the seed: ") + e.what()};
    } catch (const std::out_of_range& e) {
      throw Failure{"the stand-in has no player for " + account + ": " + e.what()};
    }
  }

  // Whether a logged call's arguments are the words given: whole numbers match numbers, JSON
  // objects and lists match by value, any other word a text.
  static bool sameArgs(const nlohmann::json& args, const std::vector<std::string>& want) {
    // The count must match too: logged arguments 3 and `a` fit the words `3 a`, but not `3` alone.
    // A logged text `3` does not fit the word `3`, as that word is compared as a number.
    if (!args.is_array() || args.size() != want.size()) return false;
    for (size_t i = 0; i < want.size(); ++i) {
      nlohmann::json w;
      if (isWholeNumber(want[i]))
        w = std::stoll(want[i]);
      else if (!want[i].empty() && (want[i][0] == '{' || want[i][0] == '['))
        w = nlohmann::json::parse(want[i], nullptr, false);
      else
        w = want[i];
      if (args[i] != w) return false;
    }
    return true;
  }

  // expect sends METHOD N: how often the stand-in was called with METHOD in this run.
  int sends(const std::string& method) {
    std::vector<standin::LoggedCall> log;
    {
      auto hold = server().lock();
      log = server().requestLog();
    }
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& c) { return c.method == method; }));
  }

  // expect sent METHOD [ARGS...], expect notsent METHOD: from the stand-in's log of this run.
  void sent(const std::vector<std::string>& w) {
    const bool wanted = w[1] == "sent";
    const std::string& method = w[2];
    std::vector<std::string> args(w.begin() + 3, w.end());
    std::vector<standin::LoggedCall> log;
    {
      auto hold = server().lock();
      log = server().requestLog();
    }
    std::string seen;
    bool found = false;
    for (const auto& c : log) {
      if (c.method != method) continue;
      seen += "\n    " + c.args.dump();
      // For notsent one call of the method is enough, whatever its arguments; for sent without
      // arguments likewise. The loop runs on after a match so that seen lists each call for the
      // message.
      found = found || !wanted || args.empty() || sameArgs(c.args, args);
    }
    if (!wanted && found) throw Failure{method + " was sent:" + seen};
    if (wanted && !found)
      throw Failure{method +
                    (seen.empty() ? " was not sent" : " was not sent with these arguments; it was sent with:" + seen)};
  }

  // Points the client's game connection at the stand-in and, when asked, signs a player in on it.
  void connect() {
    // Does nothing until both the client and the server are there, so it can be called from either
    // side in either order. A connection already at this gateway is kept, which also means the
    // sign-in below happens only when a new connection is made.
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
    // in is a local that the reply handler writes through a reference, so the network is pumped
    // here, inside connect. It turns true only for a reply that has a player_id; a failed or
    // missing reply leaves it false.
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
    // Options are read two words at a time after the kind. A numeric key whose value is no whole
    // number reaches the last branch and fails, and so does an unknown key.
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
    // The loop leaves out a trailing key without a value; the parity catches it. `fault slow
    // delayMs 500` has 4 words and passes, `fault slow delayMs` has 3 and fails.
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
    // The handlers can run after this call has returned, so method is captured by copy. The result
    // handler also keeps this, so the Runner has to exist until the last reply; play resets the
    // client's services while it does.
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
  std::vector<std::string> watched_;
};

}  // namespace

// Returns 0 when all steps hold, and 1 at the first that does not or when the client cannot be
// made. With restarted set, the client is started by play itself and needs no start step.
int play(const Options& options, const std::vector<Step>& steps, bool restarted) {
  int result = 0;
  registerFixtureScreens();
  // Outlives the client, whose open connections would otherwise hold up its stop.
  std::unique_ptr<standin::Standin> server;
  std::unique_ptr<Client> made;
  try {
    made = std::make_unique<Client>(options);
  } catch (const std::exception& e) {
    std::cerr << options.file << ": the client cannot start: " << e.what() << "\n";
    return 1;
  }
  {
    Client& client = *made;
    Runner runner(options, client, server);
    // After a restart, the steps that may come before a start (the stand-in, storage, watches)
    // act before the client starts again, as they do before the first start.
    size_t first = 0;
    // Finds the step before which the client starts. For `standin`, `storage`, `press`, with the
    // first two allowed to precede a start, first is 2 and the client starts just before `press`.
    if (restarted) {
      while (first < steps.size() && mayPrecedeStart(steps[first].words[0])) ++first;
    }
    for (size_t i = 0; i < steps.size(); ++i) {
      const Step& s = steps[i];
      try {
        if (restarted && i == first) {
          client.start();
          runner.started();
        }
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
    // All steps were ones that may precede a start, so the loop never reached first and the client
    // is still to be started. This covers an empty scenario as well.
    if (result == 0 && restarted && first == steps.size()) {
      client.start();
      runner.started();
    }
    // The client's shared services go while the stage and the loop they use still exist.
    AppUtil::reset();
  }
  return result;
}

}  // namespace scenario
