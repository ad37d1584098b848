#pragma once
// A facade for the game connection's tests whose one mediator writes every notification the
// connection sends into a log, in order, beside the callers' own entries.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx/base/KXFacade.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DialogRecord.h"
#include "kx/view/state/login/LoginForTovrelMediator.h"
#include "runtime/core/Clock.h"
#include "runtime/mvc/Mediator.h"
#include "support/NotificationRecorder.h"

namespace netlog {

// One line for each notification the connection sends.
inline std::string line(const rt::Notification& n) {
  const std::string& name = n.getName();
  if (name == Notis::DATA_LOADING) return n.getBody().value().toBool() ? "cover on" : "cover off";
  if (name == Notis::UI_SHOW_MSG) return "msg " + n.getBody().value().toString();
  // The clock must still be unset when the model merges.
  if (name == Notis::AMF_CMD_UPDATE)
    return std::string("update ") + (AppUtil::severTime.isSet() ? "after clock" : "before clock");
  if (name == Notis::UI_SHOW) {
    std::string content;
    if (auto req = n.getBody().get<ScreenRequest>()) {
      if (auto d = req->data.get<DialogRecord>()) content = d->content;
    }
    return "dialog " + content;
  }
  if (name == Notis::STATE_CHANGE) return n.getBody().is<LoginForTovrelMediator>() ? "state sign-in" : "state other";
  return name;
}

class Fixture : public testing::Test {
 protected:
  void SetUp() override {
    AppUtil::reset();
    AppUtil::facade = std::make_unique<KXFacade>();
    AppUtil::severTime = rt::ServerClock(clock);
    auto recorder = std::make_shared<kxtest::NotificationRecorder>(
        std::vector<std::string>{Notis::DATA_LOADING, Notis::UI_SHOW_MSG, Notis::AMF_CMD_UPDATE, Notis::LOGIN_AGIN,
                                 Notis::EXIT_LOGIN, Notis::UI_SHOW, Notis::STATE_CHANGE});
    recorder->keep = false;
    recorder->onHeard = [this](const rt::Notification& n) { log.push_back(line(n)); };
    AppUtil::facade->registerMediator(recorder);
  }
  void TearDown() override { AppUtil::reset(); }

  // A result or failure handler that writes what it got.
  AMFConnect::Handler note(std::string what) {
    return [this, what = std::move(what)](const rt::Value& v) { log.push_back(what + " " + describe(v)); };
  }
  static std::string describe(const rt::Value& v) {
    if (v.isMap() && v.has("errno")) return "reply";
    return v.isNone() ? "none" : v.toString();
  }

  rt::ManualClock clock;
  std::vector<std::string> log;
};

}  // namespace netlog
