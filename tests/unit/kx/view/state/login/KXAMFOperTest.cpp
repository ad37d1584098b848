/*
 * Sends account calls through KXAMFOper over a transport that records them, then plays the
 * service's side by invoking the recorded handlers. A call passes from the connection's queue into
 * sent, and its outcome lands in results as "ok:" or "fail:" text, while log collects the
 * notifications heard on the way. Together they show which callback ran, what the rest of the
 * client was told and when the queue moved on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx/base/KXFacade.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/view/state/login/KXAMFOper.h"
#include "runtime/mvc/Mediator.h"
#include "support/FakeTransport.h"
#include "support/NotificationRecorder.h"

namespace {

using kxtest::FakeTransport;
using kxtest::NotificationRecorder;

class AccountEnvelope : public ::testing::Test {
 protected:
  void SetUp() override {
    // The facade has to exist before the recorder can be registered with it.
    AppUtil::facade = std::make_unique<KXFacade>();
    // What the envelope announces, in order.
    heard = std::make_shared<NotificationRecorder>(std::vector<std::string>{Notis::DATA_LOADING, Notis::EXIT_LOGIN,
                                                                            Notis::UI_SHOW, Notis::UI_SHOW_MSG,
                                                                            Notis::LOGIN_AGIN, Notis::AMF_CMD_UPDATE});
    heard->keep = false;
    // DATA_LOADING is logged with its flag, so a test can see that the loading sign switched on is
    // also switched off.
    heard->onHeard = [this](const rt::Notification& n) {
      std::string s = n.getName();
      if (n.getName() == Notis::DATA_LOADING) s += n.getBody().value().toBool() ? ":on" : ":off";
      log.push_back(s);
    };
    AppUtil::facade->registerMediator(heard);
    // Installed before the connection is built, since the connection is given just an address and
    // takes its transport from this factory.
    AMFTransport::install([this](const std::string&) { return std::make_unique<FakeTransport>(sent); });
    connection = std::make_unique<AMFConnect>("http://h/account");
  }
  void TearDown() override {
    // The connection goes first, while the facade and sent still exist. The factory is then
    // cleared because its lambda holds a pointer to this fixture.
    connection.reset();
    AMFTransport::install({});
    AppUtil::reset();
  }
  void call(const std::string& method) {
    connection->queue().add(std::make_shared<KXAMFOper>(
        *connection, method, std::vector<rt::Value>{rt::Value("name"), rt::Value("pass")},
        [this](const rt::Value& d) { results.push_back("ok:" + d.get("account").toString()); },
        [this](const rt::Value& m) { results.push_back("fail:" + m.toString()); }));
  }
  // The data is filled in even for refusals, so a case with an error number proves that errno
  // decides the outcome, not the presence of data. errno is a Value so that cases can pass text, a
  // fraction or null.
  static rt::Value reply(rt::Value errNo, const std::string& errMsg) {
    auto data = rt::Value::object();
    data.set("account", "acc1");
    data.set("session", "s1");
    auto r = rt::Value::object();
    r.set("errno", std::move(errNo));
    r.set("errmsg", errMsg);
    r.set("data", data);
    return r;
  }

  std::shared_ptr<NotificationRecorder> heard;
  std::vector<std::string> log;
  std::vector<FakeTransport::Sent> sent;
  std::unique_ptr<AMFConnect> connection;
  std::vector<std::string> results;
};

TEST_F(AccountEnvelope, RepliesGiveDataOrTheServiceMessageAndNothingElse) {
  struct Case {
    rt::Value reply;
    std::string result;
  };
  // The text "0" converts to the number 0 and succeeds. 0.5 would become 0 if cut to an integer,
  // yet it must fail, as must "abc" and null.
  const Case cases[] = {
      {reply(0, ""), "ok:acc1"},
      {reply(1, "密码错误"), "fail:密码错误"},
      {reply(3, "session"), "fail:session"},  // no re-login on this connection
      {rt::Value("Fatal error"), "fail:"},    // a bare text is a refusal
      // Only the number 0 is success, not what a cut to an integer makes 0.
      {reply("0", ""), "ok:acc1"},
      {reply(0.5, "half"), "fail:half"},
      {reply("abc", "text"), "fail:text"},
      {reply(rt::Value::null(), "none"), "fail:none"},
  };
  for (const auto& c : cases) {
    // Emptied for each case so that sent[0] is this case's call; the connection itself is reused,
    // so each answer must also free the queue.
    sent.clear();
    results.clear();
    log.clear();
    call("Nemi_member.login");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].target, "Nemi_member.login");
    ASSERT_EQ(sent[0].args.size(), 2u);
    sent[0].handlers.onResult(c.reply);
    EXPECT_EQ(results, std::vector<std::string>{c.result});
    // Success and refusal leave the same pair. For errno 3 this also proves that neither
    // LOGIN_AGIN nor EXIT_LOGIN is sent.
    EXPECT_EQ(log, (std::vector<std::string>{"DATA_LOADING:on", "DATA_LOADING:off"}));
  }
}

TEST_F(AccountEnvelope, CallsRunOneAtATimeInOrder) {
  call("Nemi_member.login");
  call("Nemi_member.register");
  // The second call waits in the queue until the first is answered; a refusal releases it just as
  // a success would.
  ASSERT_EQ(sent.size(), 1u);
  sent[0].handlers.onResult(reply(1, "x"));
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].target, "Nemi_member.register");
}

TEST_F(AccountEnvelope, AFaultGivesItsDetail) {
  call("Nemi_member.register");
  auto fault = rt::Value::object();
  fault.set("code", "AMFPHP_RUNTIME_ERROR");
  fault.set("description", "账号已存在");
  sent[0].handlers.onStatus(fault);
  // The failure callback gets the fault's description, not its code.
  EXPECT_EQ(results, std::vector<std::string>{"fail:账号已存在"});
}

TEST_F(AccountEnvelope, ALostConnectionReturnsToSignInOnceAndDropsWaitingCalls) {
  call("Nemi_member.login");
  // Stays queued behind the first call, so it is the one that must be dropped.
  call("Nemi_member.login");
  sent[0].handlers.onError(AMFTransport::ErrorKind::Connection, "refused");
  // Neither callback runs on a lost connection; the notifications alone report it. Two calls were
  // pending, yet exit_login is logged once, and sent stays at 1 because the waiting call never
  // goes out.
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_EQ(log, (std::vector<std::string>{"DATA_LOADING:on", "DATA_LOADING:off", "exit_login", "UI_SHOW"}));
  EXPECT_TRUE(connection->queue().idle());
}

}  // namespace
