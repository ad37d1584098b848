// The stand-in's control interface, as tests of other screens drive it: over HTTP on its port.

#include <nlohmann/json.hpp>

#include "runtime/net/RemotingConnection.h"
#include "unit/net/NetFixture.h"

namespace rt {
namespace {

// Sends control requests over HTTP and game calls over a remoting connection to the same server,
// so a test can change something by one way and see it by the other. The helpers turn callbacks
// into plain return values by running the loop until an answer is in.
class StandinControl : public NetFixture {
 protected:
  // The base sets up first, because the connection is built from its http client and server.
  void SetUp() override {
    NetFixture::SetUp();
    gameConnection = std::make_unique<RemotingConnection>(http, server.gameGateway());
  }
  // The reverse order of SetUp: the connection goes before the http client it was built on.
  void TearDown() override {
    gameConnection.reset();
    NetFixture::TearDown();
  }

  // Waits for the reply and returns it whatever its status, so refusals such as 404 can be
  // checked. If none has come when the wait ends, the result is a default response.
  HttpResponse request(const std::string& method, const std::string& path, const std::string& json = "{}") {
    std::optional<HttpResponse> got;
    HttpRequest req;
    req.method = method;
    req.url = server.baseUrl() + path;
    req.body = json;
    req.contentType = "application/json";
    http.send(req, [&](const HttpResponse& r) { got = r; });
    runUntil([&] { return got.has_value(); });
    return got.value_or(HttpResponse{});
  }
  // Success and failure replies both come back as they are, so a test can read errno from either.
  // A transport error becomes a string starting with "error: ", which is not an object and so can
  // be told from a reply.
  Value game(const std::string& target, const std::vector<Value>& args = {}) {
    std::optional<Value> out;
    gameConnection->call(target, args,
                         {[&](const Value& v) { out = v; }, [&](const Value& v) { out = v; },
                          [&](RemotingConnection::ErrorKind, const std::string& m) { out = Value("error: " + m); }});
    runUntil([&] { return out.has_value(); });
    return out.value_or(Value());
  }
  // Signs in in two steps: the account gateway gives an account and a session, and these open the
  // game session that later game() calls use. The account must exist and the password must be
  // right, as the result of the first step is read without a check.
  Value signIn(const std::string& name, const std::string& password) {
    RemotingConnection account(http, server.accountGateway());
    std::optional<Value> data;
    account.call("Nemi_member.login", {name, password}, {[&](const Value& v) { data = v.get("data"); }, {}, {}});
    runUntil([&] { return data.has_value(); });
    return game("Vr_platform.kx_login", {data->get("account"), data->get("session"), "1"});
  }
  std::unique_ptr<RemotingConnection> gameConnection;
};

TEST_F(StandinControl, AccountsPlayersClockAndSessions) {
  EXPECT_EQ(request("POST", "/control/account", R"({"name":"王小明","password":"pw1234"})").status, 200);
  // The name alone decides: it is taken even though the password differs.
  EXPECT_EQ(request("POST", "/control/account", R"({"name":"王小明","password":"x"})").status, 409);
  EXPECT_EQ(signIn("王小明", "pw1234").get("errno").toInt(), 0);

  EXPECT_EQ(
      request("POST", "/control/player", R"({"account":"王小明","fields":{"player_name":"阿明","money":5}})").status,
      200);
  EXPECT_EQ(request("POST", "/control/clock", R"({"time":1400000000})").status, 200);
  Value info = game("Vr_player.get_player_info");
  EXPECT_EQ(info.get("data").get("player_name").toString(), "阿明");
  EXPECT_EQ(info.get("data").get("money").toInt(), 5);
  // The margin of 5 seconds leaves room for the time that passes between setting the clock and the
  // call.
  EXPECT_NEAR(info.get("time").toNumber(), 1400000000, 5);

  // Expiring ends the session on the server while the client keeps its connection, so the same
  // call that worked above now answers errno 3.
  EXPECT_EQ(request("POST", "/control/expire").status, 200);
  EXPECT_EQ(game("Vr_player.get_player_info").get("errno").toInt(), 3);
}

TEST_F(StandinControl, FaultsApplyToTheNextCallsOnly) {
  EXPECT_EQ(request("POST", "/control/fail", R"({"kind":"nonsense"})").status, 400);
  // With a count of 2, the next two calls get the injected answer and the third the server's own.
  // Nobody has signed in here, so that one is also a refusal, and only the longer message tells
  // them apart.
  EXPECT_EQ(request("POST", "/control/fail", R"({"kind":"errno","count":2,"errno":3,"errmsg":"请重新登录"})").status,
            200);
  EXPECT_EQ(game("Vr_player.get_player_info").get("errmsg").toString(), "请重新登录");
  EXPECT_EQ(game("Vr_player.get_player_info").get("errno").toInt(), 3);
  EXPECT_EQ(game("Vr_player.get_player_info").get("errmsg").toString(), "登录已失效，请重新登录");  // the real answer

  EXPECT_EQ(request("POST", "/control/fail", R"({"kind":"http500"})").status, 200);
  EXPECT_EQ(request("POST", "/control/reset").status, 200);
  // Had the fault survived the reset, game() would return its error string, which is not an
  // object.
  EXPECT_TRUE(game("Vr_player.get_player_info").isObject());  // the fault was cleared

  HttpResponse state = request("GET", "/control/state");
  EXPECT_NE(state.body.find("refusingGateway"), std::string::npos);
}

TEST_F(StandinControl, SeedsScriptsAndTheLogOverHttp) {
  request("POST", "/control/account", R"({"name":"阿强","password":"pw1234"})");
  ASSERT_EQ(signIn("阿强", "pw1234").get("errno").toInt(), 0);
  // The accepted cases also prepare the checks below: the film, the random company name, the
  // update block and the server list. Each refused case has one flaw, such as an unknown account
  // (404), a misspelled field, broken JSON or a missing key (400).
  struct Case {
    const char* path;
    const char* body;
    int status;
  } cases[] = {
      {"/control/seed", R"({"account":"阿强","data":{"film_list":[{"film_name":"警匪风云"}]}})", 200},
      {"/control/seed", R"({"account":"无人","data":{}})", 404},
      {"/control/seed", R"({"account":"阿强","data":{"film_list":[{"nmae":1}]}})", 400},
      {"/control/seed", "{not json", 400},
      {"/control/world", R"({"companies":[{"company_name":"金星影业","money":3}]})", 200},
      {"/control/world", R"({"banks":[]})", 400},
      {"/control/random", R"({"what":"company","outcome":"新艺影业"})", 200},
      {"/control/random", R"({"outcome":"x"})", 400},
      {"/control/update", R"({"update_result":[{"result_sn":4}]})", 200},
      {"/control/update", "[]", 400},
      {"/control/serverlist", R"({"count":3,"version":"2.0.1","debug":false,"account":""})", 200},
      {"/control/serverlist", R"({"count":-1})", 400},
  };
  for (const Case& c : cases) EXPECT_EQ(request("POST", c.path, c.body).status, c.status) << c.path << " " << c.body;

  // One reply uses up two settings: the chosen outcome arrives as data and the queued update block
  // under cmd.
  Value company = game("Vr_player.random_company");
  EXPECT_EQ(company.get("data").toString(), "新艺影业");
  EXPECT_EQ(company.get("cmd").get("update_result").at(0).get("result_sn").toInt(), 4);

  // The account name is 阿强 in UTF-8, percent-encoded for the query.
  auto player = nlohmann::json::parse(request("GET", "/control/player?account=%E9%98%BF%E5%BC%BA").body);
  EXPECT_EQ(player["film_list"][0]["film_name"], "警匪风云");
  EXPECT_EQ(request("GET", "/control/player?account=nobody").status, 404);

  auto log = nlohmann::json::parse(request("GET", "/control/log").body)["calls"];
  ASSERT_FALSE(log.empty());
  // The last entry is still the game call, although a control request came after it, so control
  // requests are not appended to this log.
  EXPECT_EQ(log.back()["method"], "Vr_player.random_company");
  EXPECT_EQ(log.back()["outcome"], "ok");
  // An injected fault shows beside what the call itself did.
  request("POST", "/control/fail", R"({"kind":"http500"})");
  game("Vr_player.get_player_info");
  log = nlohmann::json::parse(request("GET", "/control/log").body)["calls"];
  // The call itself ran and succeeded; only its answer was replaced. A test can thus tell a lost
  // reply from a call that never took effect.
  EXPECT_EQ(log.back()["outcome"], "ok (answered http500)");

  std::string list = request("GET", "/serverlist/pelmar/tovrel.xml").body;
  EXPECT_NE(list.find("香港三区"), std::string::npos);
  EXPECT_EQ(list.find("server_debug.xml"), std::string::npos);
  EXPECT_NE(list.find("<version>2.0.1</version>"), std::string::npos);
  EXPECT_NE(list.find("<account></account>"), std::string::npos);
  // A count of 3 makes server3 the last one served. With debug off, the debug server is missing
  // from the list and its own file answers 404 too.
  EXPECT_EQ(request("GET", "/serverlist/server3.xml").status, 200);
  EXPECT_EQ(request("GET", "/serverlist/server4.xml").status, 404);
  EXPECT_EQ(request("GET", "/serverlist/server_debug.xml").status, 404);
}

}  // namespace
}  // namespace rt
