/*
 * Drives RemotingConnection against the fixture's gateways and checks which of a call's three
 * callbacks fires. Most tests go through call(), which runs the loop until a callback has filled
 * an Outcome, so an asynchronous call reads like a plain function. Application failures arrive as
 * ordinary results with a non-zero errno, an unknown method arrives as a status, and transport or
 * decoding failures arrive as an ErrorKind. One test puts an httplib server on its own thread in
 * place of the fixture's gateway, and the last skips call() because its callback must not run.
 */
#include <httplib.h>

#include <thread>

#include "runtime/amf/Amf3.h"
#include "runtime/amf/Remoting.h"
#include "runtime/net/RemotingConnection.h"
#include "support/NetFixture.h"

namespace rt {
namespace {

class RemotingTest : public NetFixture {
 protected:
  // Result and status both carry a Value; keeping them in separate optionals shows which callback
  // delivered it.
  struct Outcome {
    bool done = false;
    std::optional<Value> result, status;
    std::optional<RemotingConnection::ErrorKind> error;
    std::string message;
  };

  // The callbacks write into the local o by reference, which is why the loop runs here until done
  // is set, before o is returned.
  Outcome call(RemotingConnection& c, const std::string& target, const std::vector<Value>& args) {
    Outcome o;
    c.call(target, args,
           {[&](const Value& v) { o.result = v, o.done = true; }, [&](const Value& v) { o.status = v, o.done = true; },
            [&](RemotingConnection::ErrorKind k, const std::string& m) { o.error = k, o.message = m, o.done = true; }});
    runUntil([&] { return o.done; });
    return o;
  }
};

TEST_F(RemotingTest, SignInThenGameCallsShareTheSession) {
  addAccount("tester", "secret1");
  RemotingConnection account(http, server.accountGateway());
  Outcome bad = call(account, "Nemi_member.login", {"tester", "wrong"});
  ASSERT_TRUE(bad.result);
  EXPECT_EQ(bad.result->get("errno").toInt(), 1);

  Outcome login = call(account, "Nemi_member.login", {"tester", "secret1"});
  ASSERT_TRUE(login.result) << login.message;
  EXPECT_EQ(login.result->get("errno").toInt(), 0);
  Value data = login.result->get("data");
  EXPECT_FALSE(data.get("account").toString().empty());
  EXPECT_EQ(data.get("session").toString().size(), 32u);

  // A second connection, to another gateway: the login above gives it no session, so errno stays 3
  // until kx_login passes on the account and session from that login.
  RemotingConnection game(http, server.gameGateway());
  Outcome before = call(game, "Vr_player.get_player_info", {});
  ASSERT_TRUE(before.result);
  EXPECT_EQ(before.result->get("errno").toInt(), 3);  // no game session yet

  Outcome kx = call(game, "Vr_platform.kx_login", {data.get("account"), data.get("session"), "1"});
  ASSERT_TRUE(kx.result);
  EXPECT_EQ(kx.result->get("errno").toInt(), 0) << kx.result->get("errmsg").toString();
  EXPECT_GT(kx.result->get("time").toNumber(), 1.6e9);

  // The same call on the same connection now gives errno 0, so what kx_login established has to
  // carry over between calls.
  Outcome info = call(game, "Vr_player.get_player_info", {});
  ASSERT_TRUE(info.result);
  EXPECT_EQ(info.result->get("errno").toInt(), 0);
  Value player = info.result->get("data");
  EXPECT_EQ(player.get("account").toString(), data.get("account").toString());
  EXPECT_TRUE(player.has("company_name"));
  EXPECT_FALSE(player.get("login_session").toString().empty());

  Outcome unknown = call(game, "Vr_player.nothing_here", {});
  ASSERT_TRUE(unknown.status);
  EXPECT_NE(unknown.status->get("faultString").toString().find("nothing_here"), std::string::npos);
}

TEST_F(RemotingTest, InjectedFaultsEndInTheirErrorKind) {
  using K = standin::Fault::Kind;
  using E = RemotingConnection::ErrorKind;
  struct Case {
    const char* name;
    K kind;
    E expected;
  };
  // An answer that is cut off or cannot be decoded counts as Io; an HTTP 500 or an answer slower
  // than the connection's limit (4000 against 2000) counts as Connection.
  for (const Case& c : {Case{"dropped", K::Drop, E::Io}, Case{"HTTP 500", K::Http500, E::Connection},
                        Case{"truncated", K::Truncated, E::Io}, Case{"garbled", K::Garbled, E::Io},
                        Case{"slow", K::Slow, E::Connection}}) {
    addFault({c.kind, 1, "", 4000});
    RemotingConnection game(http, server.gameGateway(), 2000);  // the slow answer takes longer
    Outcome o = call(game, "Vr_player.get_player_info", {});
    ASSERT_TRUE(o.error) << c.name;
    EXPECT_EQ(*o.error, c.expected) << c.name << ": " << o.message;
    EXPECT_NE(o.message.find("Vr_player.get_player_info"), std::string::npos) << o.message;
  }
  RemotingConnection refused(http, server.refusingGateway());
  Outcome o = call(refused, "Vr_player.get_player_info", {});
  ASSERT_TRUE(o.error);
  EXPECT_EQ(*o.error, E::Connection);
}

TEST_F(RemotingTest, ErrorNumbersComeInTheEnvelope) {
  standin::Fault f;
  f.kind = standin::Fault::Kind::Errno;
  f.errNo = 5;
  f.errMsg = "Exception in /var/www/x.php PHP:余额不足";
  // The fault is tied to this method: the call to get_player_info still gets its usual errno 3,
  // and the later make_film gets errno 5.
  f.method = "Vr_film.make_film";
  addFault(f);
  RemotingConnection game(http, server.gameGateway());
  Outcome other = call(game, "Vr_player.get_player_info", {});  // not the faulted method
  EXPECT_EQ(other.result->get("errno").toInt(), 3);
  Outcome o = call(game, "Vr_film.make_film", {1, "片名"});
  ASSERT_TRUE(o.result);
  EXPECT_EQ(o.result->get("errno").toInt(), 5);
  EXPECT_EQ(o.result->get("errmsg").toString(), f.errMsg);
  EXPECT_FALSE(o.result->has("cmd"));
}

TEST_F(RemotingTest, ACyclicReplyIsRefusedAsUndecodable) {
  // Handlers keep reply graphs; one that refers to itself could never be freed.
  Value root = Value::object();
  root.set("self", root);
  // The body has to be encoded while root still refers to itself, so the graph is released only
  // afterwards.
  const std::string body = encodeReply("/1", root);
  releaseGraph(root);
  httplib::Server gateway;
  gateway.set_keep_alive_max_count(1);  // closes after its answer, so stopping does not wait
  gateway.Post("/gateway",
               [&](const httplib::Request&, httplib::Response& r) { r.set_content(body, "application/x-amf"); });
  // Binding on this thread makes the port known before the server thread starts. The check also
  // comes first because a failed ASSERT returns at once, and destroying a joinable std::thread
  // ends the program.
  const int port = gateway.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread serving([&] { gateway.listen_after_bind(); });
  RemotingConnection c(http, "http://127.0.0.1:" + std::to_string(port) + "/gateway");
  Outcome o = call(c, "Vr_a.b", {});
  // Stop and join come before the assertions for the same reason: an early return must not find
  // the thread still joinable.
  gateway.stop();
  serving.join();
  ASSERT_TRUE(o.error);
  EXPECT_EQ(*o.error, RemotingConnection::ErrorKind::Io);
  EXPECT_NE(o.message.find("cyclic"), std::string::npos) << o.message;
}

TEST_F(RemotingTest, ADestroyedConnectionDropsItsCalls) {
  addFault({standin::Fault::Kind::Slow, 1, "", 300});
  bool called = false;
  {
    RemotingConnection game(http, server.gameGateway());
    game.call("Vr_player.get_player_info", {}, {[&](const Value&) { called = true; }, {}, {}});
    // One pass lets the call get under way; the scope then destroys the connection while the
    // delayed answer is still due.
    loop.runOnce(false);
  }
  EXPECT_EQ(http.active(), 0u);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace rt
