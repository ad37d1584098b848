// The game connection against the stand-in server over loopback, with each failure it can
// inject: the player always ends on the path the envelope promises, and nothing hangs.

#include <gmock/gmock.h>

#include <chrono>
#include <functional>

#include "kx/base/net/AMFConnect.h"
#include "kx/base/net/AMFOper.h"
#include "kx/control/ExitLoginForTovrelCommand.h"
#include "runtime/core/EventLoop.h"
#include "runtime/net/HttpClient.h"
#include "standin/Standin.h"
#include "support/ConnectionLog.h"

namespace {

using testing::ElementsAre;
using Kind = standin::Fault::Kind;

class StandinTest : public netlog::Fixture {
 protected:
  void SetUp() override {
    netlog::Fixture::SetUp();
    // The edition's return to sign-in, so the dialog is seen to come over the sign-in state.
    AppUtil::facade->registerCommand<ExitLoginForTovrelCommand>(Notis::EXIT_LOGIN);
    ASSERT_GT(server.start(), 0);
    loop.setWaiter([this](std::int64_t ms) { http->wait(ms); });
    // Generous enough for a loaded machine running sanitizers; the slow fault waits longer still.
    AMFTransport::install(AMFTransport::overHttp(*http, 2000));
    amf = std::make_unique<AMFConnect>(server.gameGateway());
  }
  void TearDown() override {
    amf.reset();
    AMFTransport::install({});
    http.reset();
    server.stop();
    netlog::Fixture::TearDown();
  }

  // Runs the loop until the queue is idle; fails after 10 s of real time.
  void settle() {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!amf->queue().idle()) {
      if (std::chrono::steady_clock::now() > end) {
        ADD_FAILURE() << "hangs";
        return;
      }
      loop.runOnce(true);
    }
  }
  void fault(standin::Fault f) {
    auto hold = server.lock();
    server.faults().add(std::move(f));
  }
  // A game session for the connection's cookie jar.
  void signIn() {
    std::string account, session;
    {
      auto hold = server.lock();
      server.world().accounts.create("tester", "secret1");
      const standin::Account* a = server.world().accounts.signIn("tester", "secret1");
      account = a->id;
      session = a->session;
    }
    bool in = false;
    amf->open(
        "Vr_platform.kx_login", {account, session, "1"}, [&](const rt::Value& v) { in = v.has("player_id"); }, {},
        false);
    settle();
    ASSERT_TRUE(in);
    log.clear();
  }

  standin::Standin server;
  rt::EventLoop loop;
  std::unique_ptr<rt::HttpClient> http = std::make_unique<rt::HttpClient>(loop);
  std::unique_ptr<AMFConnect> amf;
};

TEST_F(StandinTest, AReplySetsTheServerClockBeforeTheResultHandler) {
  {
    auto hold = server.lock();
    server.world().setNow(1800000000);
  }
  signIn();
  double seenAt = 0;
  amf->open("Vr_player.get_player_info", {}, [this, &seenAt](const rt::Value& v) {
    EXPECT_TRUE(v.has("company_name")) << "the player record";
    seenAt = AppUtil::severTime.seconds();
    log.push_back("player");
  });
  settle();
  EXPECT_THAT(log, ElementsAre("cover on", "cover off", "player"));
  // The stand-in's clock runs on in real time from where it was set.
  EXPECT_GE(seenAt, 1800000000);
  EXPECT_LE(seenAt, 1800000003);
}

TEST_F(StandinTest, RefusalsFromTheServer) {
  signIn();
  standin::Fault refusal;
  refusal.kind = Kind::Errno;
  refusal.errNo = 5;
  refusal.errMsg = "Exception in /var/www/film.php PHP:余额不足";
  fault(refusal);
  amf->open("Vr_film.make_film", {1, 2, 3}, note("rhand"), note("fhand"));
  settle();
  EXPECT_THAT(log, ElementsAre("cover on", "cover off", "msg 余额不足", "fhand none"));

  log.clear();
  {
    auto hold = server.lock();
    server.world().expireSessions();
  }
  amf->open("Vr_player.get_player_info", {}, note("rhand"), note("fhand"));
  settle();
  EXPECT_THAT(log, ElementsAre("cover on", "cover off", "login_agin", "msg 登录已失效，请重新登录", "fhand none"));
}

TEST_F(StandinTest, EveryInjectedBreakEndsInTheSignInWithTheNetworkDialog) {
  struct Case {
    const char* name;
    Kind kind;
  };
  for (const Case& c :
       {Case{"dropped", Kind::Drop}, Case{"HTTP 500", Kind::Http500}, Case{"truncated", Kind::Truncated},
        Case{"garbled", Kind::Garbled}, Case{"slower than the timeout", Kind::Slow}}) {
    log.clear();
    fault({c.kind, 1, "", 4000});
    amf->open("Vr_player.get_player_info", {}, note("rhand"), note("fhand"));
    amf->open("Vr_player.get_player_info", {}, note("rhand"), note("fhand"));  // waits, then dropped
    settle();
    EXPECT_THAT(log,
                ElementsAre("cover on", "cover on", "cover off", "exit_login", "state sign-in", "dialog @ui.net_error"))
        << c.name;
  }
  log.clear();
  amf = std::make_unique<AMFConnect>(server.refusingGateway());
  amf->open("Vr_player.get_player_info", {}, note("rhand"), note("fhand"));
  settle();
  EXPECT_THAT(log, ElementsAre("cover on", "cover off", "exit_login", "state sign-in", "dialog @ui.net_error"))
      << "refused";
}

}  // namespace
