#pragma once
// A stand-in on a temporary state file, its account "player" signed in, called through its
// gateways as the client calls them, on a clock the test sets.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/amf/Remoting.h"
#include "standin/Gateway.h"
#include "standin/Standin.h"

namespace standintest {

constexpr double kStart = 2000000000;

struct Reply {
  bool fault = false;
  rt::Value body;
  int errNo() const { return body.get("errno").toInt(); }
  std::string errMsg() const { return body.get("errmsg").toString(); }
  rt::Value data() const { return body.get("data"); }
  rt::Value cmd() const { return body.get("cmd"); }
};

class SignedIn : public testing::Test {
 protected:
  void SetUp() override {
    const std::string suite = testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    // The process id keeps test programs running side by side apart. Tests of one suite in one
    // process share the path, so it is cleared first.
    dir = std::filesystem::temp_directory_path() / (suite + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    start();
    server->world().accounts.create("player", "secret1");
    signIn();
  }
  void TearDown() override {
    server.reset();
    std::filesystem::remove_all(dir);
  }

  void start() {
    server = std::make_unique<standin::Standin>(standin::Options{.stateFile = (dir / "state.json").string()});
    // The callback reads now each time it is asked, so a test moves the time by assigning the
    // field.
    server->setClockSource([this] { return now; });
  }
  void restart() {
    // The old server must be gone before the new one opens the same state file; start alone would
    // build the new one first.
    server.reset();
    start();
    signIn();
  }
  void signIn() {
    const standin::Account* a = server->world().accounts.signIn("player", "secret1");
    ASSERT_NE(a, nullptr);
    session.clear();
    Reply r = call("Vr_platform.kx_login", {a->id, a->session, "1"});
    ASSERT_EQ(r.errNo(), 0);
  }

  Reply callOn(standin::Envelope kind, const std::string& method, const std::vector<rt::Value>& args = {}) {
    static const standin::HandlerTable game = standin::gameHandlers(), account = standin::accountHandlers();
    // The kind picks the handler table and the envelope together, so the two cannot differ.
    standin::GatewayAnswer a = standin::runGateway(server->world(), kind == standin::Envelope::Game ? game : account,
                                                   kind, rt::encodeCall(method, args), session);
    // Calls that hand back no new session go on under the one already held.
    if (!a.newSession.empty()) session = a.newSession;
    auto reply = rt::decodeReply(a.body);
    EXPECT_TRUE(reply) << method;
    return reply ? Reply{reply->status, reply->body} : Reply{};
  }
  Reply call(const std::string& method, const std::vector<rt::Value>& args = {}) {
    return callOn(standin::Envelope::Game, method, args);
  }
  nlohmann::json state() { return server->playerState("player"); }

  std::filesystem::path dir;
  double now = kStart;
  std::unique_ptr<standin::Standin> server;
  std::string session;
};

}  // namespace standintest
