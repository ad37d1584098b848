/*
 * Drives a game connection through a fake transport that files outgoing calls in a vector, so a
 * test plays the server by firing the stored handlers with a reply, a fault or an error.
 * Notifications from the connection and the callers' own handlers write into one shared log.
 * Comparing that log in order pins the sequence of cover, update, clock, messages and callbacks,
 * not just their content. A call has to be opened before it can be answered, and a call still
 * waiting in the queue has no entry to answer yet.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "kx/base/net/AMFConnect.h"
#include "kx/base/net/AMFOper.h"
#include "kx/control/UpdateUserCommand.h"
#include "kx/proxy/UserProxy.h"
#include "kx/util/TweenUtil.h"
#include "runtime/core/EventLoop.h"
#include "support/ConnectionLog.h"
#include "support/FakeTransport.h"
#include "support/Values.h"

namespace {

using testing::ElementsAre;

using kxtest::FakeTransport;
using kxtest::obj;

class AMFConnectTest : public netlog::Fixture {
 protected:
  void SetUp() override {
    netlog::Fixture::SetUp();
    amf = std::make_unique<AMFConnect>("http://gateway", std::make_unique<FakeTransport>(sent));
  }
  // Answers the i-th call that reached the transport, counted from 0 since `sent` was last
  // cleared. For a call that was not sent, at() throws std::out_of_range instead of reading past
  // the end.
  void reply(std::size_t i, const rt::Value& r) { sent.at(i).handlers.onResult(r); }
  // Reads the clock when the handler runs, not when it is made, so the entry shows whether the
  // reply's time was already in place. std::to_string prints six decimals, hence the
  // 1700000000.000000 expected below.
  AMFConnect::Handler clocked(const std::string& what) {
    return [this, what](const rt::Value& v) {
      log.push_back(what + " " + describe(v) + " at " + std::to_string(AppUtil::severTime.seconds()));
    };
  }

  // Declared before `amf` and so destroyed after it: the transport owned by the connection writes
  // into this vector.
  std::vector<FakeTransport::Sent> sent;
  std::unique_ptr<AMFConnect> amf;
};

TEST_F(AMFConnectTest, ASuccessMergesThenSetsTheClockThenCallsBack) {
  amf->open("Vr_film.make_film", {1, 2, 3}, clocked("rhand"), note("fhand"));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].target, "Vr_film.make_film");
  EXPECT_EQ(sent[0].args.size(), 3u);
  // The update_op block triggers the update notification. Its log entry reads "before clock"
  // because the reply's time is applied after the merge, and the handler then sees the new time.
  reply(0, obj({{"errno", 0}, {"cmd", obj({{"update_op", obj({})}})}, {"time", 1700000000}, {"data", "ok"}}));
  EXPECT_THAT(log, ElementsAre("cover on", "cover off", "update before clock", "rhand ok at 1700000000.000000"));
}

TEST_F(AMFConnectTest, ResultIsTheWholeReplyWhenDataIsEmpty) {
  struct Case {
    const char* name;
    rt::Value data;
    const char* expected;
  };
  // An undefined value means the key is left out altogether. Null, false, 0 and empty text are
  // sent as present but fall back to the whole reply all the same, while 7 is handed on as itself.
  for (const Case& c :
       {Case{"absent", rt::Value(), "rhand reply"}, Case{"null", rt::Value::null(), "rhand reply"},
        Case{"false", false, "rhand reply"}, Case{"zero", 0, "rhand reply"}, Case{"empty text", "", "rhand reply"},
        Case{"text", "x", "rhand x"}, Case{"number", 7, "rhand 7"}}) {
    log.clear();
    sent.clear();
    // The last argument, false, leaves out the opening "cover on"; "cover off" is still sent when
    // the reply comes.
    amf->open("Vr_a.b", {}, note("rhand"), note("fhand"), false);
    rt::Value r = obj({{"errno", 0}, {"time", 0}});
    if (!c.data.isUndefined()) r.set("data", c.data);
    reply(0, r);
    EXPECT_THAT(log, ElementsAre("cover off", c.expected)) << c.name;
    EXPECT_FALSE(AppUtil::severTime.isSet()) << "a time of 0 leaves the clock";
  }
}

TEST_F(AMFConnectTest, ABareTextGoesToTheResultHandler) {
  amf->open("Vr_a.b", {}, note("rhand"), note("fhand"));
  // A reply that is no map has no errno, data or time to read, so the text itself is the result.
  reply(0, "plain words");
  EXPECT_THAT(log, ElementsAre("cover on", "cover off", "rhand plain words"));
}

TEST_F(AMFConnectTest, RefusalsShowTheServerMessageAndCallTheFailureHandler) {
  struct Case {
    const char* name;
    int errNo;
    const char* errmsg;
    bool debug;
    std::vector<std::string> expected;
  };
  // The message shown is what follows the last "PHP:", so the first row loses both the exception
  // text and the "a". Number 3 puts login_agin before the message. In debug mode a message without
  // the marker gets the target and the number in front; one with the marker is cut as usual.
  const Case cases[] = {
      {"after the last PHP:",
       5,
       "Exception in x.php PHP:a PHP:余额不足",
       false,
       {"cover off", "msg 余额不足", "fhand 9"}},
      {"no PHP:", 4, "名字已被使用", false, {"cover off", "msg 名字已被使用", "fhand 9"}},
      {"empty message", 2, "", false, {"cover off", "fhand 9"}},
      {"signed out", 3, "登录已失效", false, {"cover off", "login_agin", "msg 登录已失效", "fhand 9"}},
      {"debug", 6, "坏了", true, {"cover off", "msg Vr_a.b\nerror:6\nmsg:坏了", "fhand 9"}},
      {"debug with PHP:", 6, "x PHP:坏了", true, {"cover off", "msg 坏了", "fhand 9"}},
  };
  for (const Case& c : cases) {
    log.clear();
    sent.clear();
    // Set for every row because a static keeps the value the row before gave it.
    AppUtil::debug = c.debug;
    amf->open("Vr_a.b", {}, note("rhand"), note("fhand"), false);
    // The failure handler gets the 9 from `data`, not the whole reply, which would be logged as
    // "reply".
    reply(0, obj({{"errno", c.errNo}, {"errmsg", c.errmsg}, {"data", 9}, {"cmd", obj({})}, {"time", 1700000000}}));
    EXPECT_EQ(log, c.expected) << c.name;
    EXPECT_FALSE(AppUtil::severTime.isSet()) << c.name << ": a refusal's time is ignored";
  }
}

TEST_F(AMFConnectTest, ErrorNumbersCountByTheirNumericValue) {
  struct Case {
    const char* name;
    rt::Value errNo;
    std::vector<std::string> expected;
  };
  // Null, "0" and 0.0 count as 0 and succeed, and "3" counts as the sign-in number 3. Fractions
  // are not cut: 0.5 is not 0 and 3.5 is not 3, so both are plain refusals, as are NaN and text
  // that is no number.
  const Case cases[] = {
      {"null", rt::Value::null(), {"cover off", "rhand 9"}},
      {"text zero", "0", {"cover off", "rhand 9"}},
      {"double zero", 0.0, {"cover off", "rhand 9"}},
      {"text three", "3", {"cover off", "login_agin", "msg 失效", "fhand 9"}},
      {"fraction", 0.5, {"cover off", "msg 失效", "fhand 9"}},
      {"near three", 3.5, {"cover off", "msg 失效", "fhand 9"}},
      {"not a number", "err", {"cover off", "msg 失效", "fhand 9"}},
      {"NaN", std::nan(""), {"cover off", "msg 失效", "fhand 9"}},
  };
  for (const Case& c : cases) {
    log.clear();
    sent.clear();
    amf->open("Vr_a.b", {}, note("rhand"), note("fhand"), false);
    reply(0, obj({{"errno", c.errNo}, {"errmsg", "失效"}, {"data", 9}}));
    EXPECT_EQ(log, c.expected) << c.name;
  }
}

TEST_F(AMFConnectTest, AFaultShowsItsMessageAndHandsOnItsData) {
  auto op = amf->open("Vr_a.b", {}, note("rhand"), note("fhand"));
  // A fault comes in through onStatus, yet its message gets the same "PHP:" cut and its `data`
  // goes to the failure handler.
  rt::Value fault = obj({{"faultCode", "X"}, {"errno", 8}, {"errmsg", "PHP:出错"}, {"data", "d"}});
  sent[0].handlers.onStatus(fault);
  EXPECT_THAT(log, ElementsAre("cover on", "cover off", "msg 出错", "fhand d"));
  EXPECT_TRUE(op->data.same(fault));
  EXPECT_EQ(op->state(), rt::Operation::State::Failed);

  log.clear();
  amf->open("Vr_a.b", {}, note("rhand"), note("fhand"), false);
  // Index 1, because `sent` was not cleared: the failed first call has left the queue, so this one
  // goes out at once.
  sent[1].handlers.onStatus(obj({{"faultCode", "AMFPHP_INEXISTANT_METHOD"}}));
  EXPECT_THAT(log, ElementsAre("cover off", "fhand none")) << "no errmsg, no message";
}

TEST_F(AMFConnectTest, QueuedCallsRunOneAtATimeUnderOneCover) {
  amf->open("Vr_a.first", {}, note("rhand 1"));
  amf->open("Vr_a.second", {}, note("rhand 2"));
  // Each call asks for the cover when it is opened, even though the second has not been sent.
  EXPECT_THAT(log, ElementsAre("cover on", "cover on"));
  ASSERT_EQ(sent.size(), 1u) << "the second waits for the first";
  // Without an errno the reply counts as a success.
  reply(0, obj({{"data", "a"}}));
  EXPECT_THAT(log, ElementsAre("cover on", "cover on", "cover off", "rhand 1 a"));
  // Finishing the first call sends the second within the same reply, with no turn of the event
  // loop between.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].target, "Vr_a.second");
  reply(1, obj({{"data", "b"}}));
  EXPECT_EQ(log.back(), "rhand 2 b");
}

TEST_F(AMFConnectTest, AConnectionFailureEndsInTheSignInWithTheNetworkDialog) {
  using K = AMFTransport::ErrorKind;
  for (K kind : {K::Connection, K::Io, K::Security}) {
    log.clear();
    sent.clear();
    amf->open("Vr_a.running", {}, note("rhand"), note("fhand"));
    amf->open("Vr_a.waiting", {}, note("rhand"), note("fhand"));
    sent[0].handlers.onError(kind, "gone");
    // Neither handler is called, for the running call or the waiting one; the return to sign-in
    // takes their place.
    EXPECT_THAT(log, ElementsAre("cover on", "cover on", "cover off", "exit_login", "dialog @ui.net_error"))
        << rt::toString(kind);
    EXPECT_EQ(sent.size(), 1u) << "the waiting call is dropped";
    EXPECT_TRUE(amf->queue().idle());

    // Later calls go out again.
    amf->open("Vr_a.later", {}, note("rhand"), {}, false);
    ASSERT_EQ(sent.size(), 2u);
    reply(1, obj({{"data", 1}}));
    EXPECT_EQ(log.back(), "rhand 1");
  }
}

TEST_F(AMFConnectTest, AnUpdateBlockPastItsBoundFailsLikeAnUndecodableReply) {
  auto user = std::make_shared<UserProxy>(obj({{"player_id", 1}}));
  AppUtil::facade->registerProxy(user);
  std::vector<rt::Value> actors;
  // The `<=` makes one record more than the bound allows.
  for (std::size_t i = 0; i <= UpdateUserCommand::MAX_ADDED_RECORDS; ++i)
    actors.push_back(obj({{"actor_sn", static_cast<int>(i) + 1}}));
  amf->open("Vr_a.running", {}, note("rhand"), note("fhand"));
  amf->open("Vr_a.waiting", {}, note("rhand"), note("fhand"));
  reply(0, obj({{"errno", 0},
                {"cmd", obj({{"update_actor", rt::Value::array(actors)}})},
                {"time", 1700000000},
                {"data", "ok"}}));
  EXPECT_THAT(log, ElementsAre("cover on", "cover on", "cover off", "exit_login", "dialog @ui.net_error"));
  // The oversized block is refused as a whole: despite errno 0, no actor is added, the clock stays
  // unset and "ok" reaches no handler.
  EXPECT_TRUE(user->actorList.empty());
  EXPECT_FALSE(AppUtil::severTime.isSet());
  EXPECT_EQ(sent.size(), 1u) << "the waiting call is dropped";
}

TEST_F(AMFConnectTest, OnlyTheFirstOutcomeCounts) {
  amf->open("Vr_a.b", {}, note("rhand"), note("fhand"), false);
  auto h = sent[0].handlers;
  h.onResult(obj({{"data", 1}}));
  h.onResult(obj({{"data", 2}}));
  h.onError(AMFTransport::ErrorKind::Io, "late");
  EXPECT_THAT(log, ElementsAre("cover off", "rhand 1"));
}

TEST_F(AMFConnectTest, AHandlerMayDropTheConnection) {
  // The handler destroys the connection while the connection is still delivering this very reply.
  // Nothing may touch it afterwards, and the waiting call's handler must not run.
  amf->open("Vr_a.b", {}, [this](const rt::Value&) { amf.reset(); });
  amf->open("Vr_a.c", {}, note("never"));
  auto h = sent[0].handlers;
  h.onResult(obj({{"data", 1}}));
  EXPECT_EQ(amf, nullptr);
  EXPECT_THAT(log, ElementsAre("cover on", "cover on", "cover off"));
}

TEST_F(AMFConnectTest, WithoutANetworkCallsEndInTheNetworkFailure) {
  // No transport is given here. The connection still reports through the shared facade, so its
  // notifications land in the same log.
  AMFConnect offline("http://nowhere");
  offline.open("Vr_a.b", {}, note("rhand"), note("fhand"));
  // Runs whatever is pending, so that a failure delivered after open() has returned is in the log
  // before it is read.
  TweenUtil::loop().runUntilIdle();
  EXPECT_THAT(log, ElementsAre("cover on", "cover off", "exit_login", "dialog @ui.net_error"));
}

}  // namespace
