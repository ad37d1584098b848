/*
 * Gives each test a fresh facade, a server clock driven by a manual one, and a recorder that
 * shares the fixture's log. Notifications and the handlers made by note() append to that same log,
 * so the order of its entries is the order of events. A derived fixture must run this SetUp before
 * it makes a connection, because the connection reports through the facade created here.
 */
#pragma once
// A facade for the game connection's tests whose one mediator writes every notification the
// connection sends into a log, in order, beside the callers' own entries.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx/base/KXFacade.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DialogRecord.h"
#include "kx/view/layer/ScreenClass.h"
#include "kx/view/state/login/LoginForTovrelMediator.h"
#include "runtime/core/Clock.h"
#include "runtime/mvc/Mediator.h"

namespace netlog {

class Recorder : public rt::Mediator {
 public:
  explicit Recorder(std::vector<std::string>& log) : rt::Mediator("Recorder"), log_(log) {}
  // A notification must be listed here to arrive at all, so a new branch in handleNotification
  // needs its name added too.
  std::vector<std::string> listNotificationInterests() const override {
    return {Notis::DATA_LOADING, Notis::UI_SHOW_MSG, Notis::AMF_CMD_UPDATE, Notis::LOGIN_AGIN,
            Notis::EXIT_LOGIN,   Notis::UI_SHOW,     Notis::STATE_CHANGE};
  }
  void handleNotification(const rt::Notification& n) override {
    const std::string& name = n.getName();
    if (name == Notis::DATA_LOADING) {
      log_.push_back(n.getBody().value().toBool() ? "cover on" : "cover off");
    } else if (name == Notis::UI_SHOW_MSG) {
      log_.push_back("msg " + n.getBody().value().toString());
    } else if (name == Notis::AMF_CMD_UPDATE) {
      // The clock must still be unset when the model merges.
      log_.push_back(std::string("update ") + (AppUtil::severTime.isSet() ? "after clock" : "before clock"));
    } else if (name == Notis::UI_SHOW) {
      // Stays empty unless the body holds a screen request whose data is a dialog record; the
      // entry is then just "dialog ".
      std::string content;
      if (auto req = n.getBody().get<ScreenRequest>()) {
        if (auto d = req->data.get<DialogRecord>()) content = d->content;
      }
      log_.push_back("dialog " + content);
    } else if (name == Notis::STATE_CHANGE) {
      log_.push_back(n.getBody().is<LoginForTovrelMediator>() ? "state sign-in" : "state other");
    } else {
      // The two sign-in notifications have no branch of their own and are logged by name, as
      // "login_agin" and "exit_login".
      log_.push_back(name);
    }
  }

 private:
  // A reference to the fixture's vector, which must outlive this mediator.
  std::vector<std::string>& log_;
};

class Fixture : public testing::Test {
 protected:
  void SetUp() override {
    AppUtil::reset();
    AppUtil::facade = std::make_unique<KXFacade>();
    // With a manual clock underneath, time stands still between steps, so tests can compare exact
    // seconds.
    AppUtil::severTime = rt::ServerClock(clock);
    AppUtil::facade->registerMediator(std::make_shared<Recorder>(log));
  }
  void TearDown() override { AppUtil::reset(); }

  // A result or failure handler that writes what it got.
  AMFConnect::Handler note(std::string what) {
    return [this, what = std::move(what)](const rt::Value& v) { log.push_back(what + " " + describe(v)); };
  }
  static std::string describe(const rt::Value& v) {
    // A map with an errno is shortened to "reply", which tells a handler given the whole reply
    // from one given its data.
    if (v.isMap() && v.has("errno")) return "reply";
    return v.isNone() ? "none" : v.toString();
  }

  rt::ManualClock clock;
  std::vector<std::string> log;
};

}  // namespace netlog
