/*
 * Checks the HTTP client against the fixture's local server, with the test turning the event loop
 * by hand. A test sends a request whose callback stores the answer, then runs the loop until that
 * answer is there. Failures arrive through the same callback as successes, told apart by the error
 * kind. Cancelled requests, and those of a destroyed client, must stay silent.
 */
#include "runtime/amf/Remoting.h"
#include "runtime/net/HttpClient.h"
#include "support/NetFixture.h"

namespace rt {
namespace {

using HttpClientTest = NetFixture;

TEST_F(HttpClientTest, GetsAFileFromTheLoopNeverInsideSend) {
  std::optional<HttpResponse> got;
  HttpRequest req;
  req.url = server.serverListUrl();
  http.send(req, [&](const HttpResponse& r) { got = r; });
  EXPECT_FALSE(got);  // not called back from send()
  runUntil([&] { return got.has_value(); });
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->ok()) << got->message;
  EXPECT_EQ(got->status, 200);
  EXPECT_NE(got->body.find("<server><id>1</id>"), std::string::npos);
  EXPECT_NE(got->contentType.find("text/xml"), std::string::npos);
}

TEST_F(HttpClientTest, AnAnswerPastTheLimitIsBrokenOff) {
  std::optional<HttpResponse> got;
  HttpRequest req;
  req.url = server.serverListUrl();
  // The list is longer than this, as the test above finds an 18-character piece in it.
  req.maxBodyBytes = 16;
  http.send(req, [&](const HttpResponse& r) { got = r; });
  runUntil([&] { return got.has_value(); });
  ASSERT_TRUE(got);
  EXPECT_EQ(got->error, HttpResponse::Error::Io);
  EXPECT_EQ(got->message, "answer longer than 16 bytes");
  // The part already received is not handed over.
  EXPECT_TRUE(got->body.empty());
}

TEST_F(HttpClientTest, FailuresAreTold) {
  struct Case {
    const char* name;
    std::string url;
    bool slow;
    HttpResponse::Error error;
    long status;
  };
  const Case cases[] = {
      {"refused", server.refusingGateway(), false, HttpResponse::Error::Connection, 0},
      {"not found", server.baseUrl() + "/nothing", false, HttpResponse::Error::Http, 404},
      {"timeout", server.gameGateway(), true, HttpResponse::Error::Timeout, 0},
      {"bad address", "gopher://127.0.0.1/", false, HttpResponse::Error::Connection, 0},
  };
  for (const Case& c : cases) {
    // Set just before its own request, so that the fault does not meet an earlier row.
    if (c.slow) addFault({standin::Fault::Kind::Slow, 1, "", 4000});
    std::optional<HttpResponse> got;
    HttpRequest req;
    req.method = "POST";
    req.url = c.url;
    req.contentType = "application/x-amf";
    req.body = encodeCall("Vr_player.get_player_info", {});
    req.timeoutMs = 2000;  // room for a loaded machine; the slow answer takes longer
    http.send(req, [&](const HttpResponse& r) { got = r; });
    runUntil([&] { return got.has_value(); });
    ASSERT_TRUE(got) << c.name;
    EXPECT_EQ(got->error, c.error) << c.name << ": " << got->message;
    EXPECT_FALSE(got->message.empty()) << c.name;
    // Rows with status 0 expect no HTTP answer, so the status is not compared.
    if (c.status) {
      EXPECT_EQ(got->status, c.status) << c.name;
    }
  }
}

TEST_F(HttpClientTest, CancelledAndDestroyedRequestsNeverCallBack) {
  addFault({standin::Fault::Kind::Slow, 2, "", 300});
  int calls = 0;
  HttpRequest req;
  req.method = "POST";
  req.url = server.gameGateway();
  req.body = encodeCall("Vr_player.get_player_info", {});
  HttpClient::RequestId id = http.send(req, [&](const HttpResponse&) { ++calls; });
  EXPECT_TRUE(http.cancel(id));
  {
    HttpClient other(loop);
    other.send(req, [&](const HttpResponse&) { ++calls; });
    // One turn without blocking lets the request get under way before its client is destroyed at
    // the end of the block.
    loop.runOnce(false);
  }
  std::optional<HttpResponse> last;
  HttpRequest list;
  list.url = server.serverListUrl();
  // Waiting for this further answer keeps the loop turning, so a stray callback has a chance to
  // show.
  http.send(list, [&](const HttpResponse& r) { last = r; });
  runUntil([&] { return last.has_value(); });
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, ARequestCancelledByAnotherCallbackOfTheSameTurnStaysQuiet) {
  // Both fail at once, so they end in one turn of the loop; the first drops the second, as a
  // connection torn down from a handler drops its other requests.
  HttpRequest req;
  req.url = "gopher://127.0.0.1/";
  std::vector<std::string> log;
  // Captured by reference below. Callbacks do not run inside send(), so it holds the second id by
  // the time the first callback reads it.
  HttpClient::RequestId second = 0;
  http.send(req, [&](const HttpResponse&) {
    log.push_back("first");
    log.push_back(http.cancel(second) ? "cancelled" : "not running");
  });
  second = http.send(req, [&](const HttpResponse&) { log.push_back("second"); });
  runUntil([&] { return !log.empty() && http.active() == 0; });
  // Turns the loop further, so that a late "second" would still reach the log.
  loop.runUntilIdle();
  // "cancelled" shows that a request counts as running until its callback has been called.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "cancelled"}));
}

}  // namespace
}  // namespace rt
