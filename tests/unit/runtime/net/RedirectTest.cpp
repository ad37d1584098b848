/*
 * Checks which redirects the HTTP client follows, using a local server that redirects wherever the
 * address asks and records what reaches its landing page. Downloads may follow within the same
 * scheme and host up to a limit, while remoting calls follow none. The server runs on its own
 * thread and the client on the test's loop, so the record of landings is guarded by a mutex. An
 * empty record proves that a refused target was not contacted, which the error alone would not
 * show.
 */
#include <httplib.h>

#include <cctype>
#include <mutex>
#include <optional>
#include <thread>

#include "runtime/amf/Remoting.h"
#include "runtime/net/HttpClient.h"
#include "runtime/net/RemotingConnection.h"
#include "support/NetFixture.h"

namespace rt {
namespace {

// A loopback server whose /redirect/CODE answers CODE with the Location given in ?to=, and
// which notes every request that reaches /land. "127.0.0.1" and "localhost" name it as two hosts.
class Redirector {
 public:
  Redirector() {
    server_.Get("/land", [this](const httplib::Request& req, httplib::Response& res) { landed(req, res); });
    // Both methods land, so a POST that was passed on is recorded as well as one turned into a
    // GET.
    server_.Post("/land", [this](const httplib::Request& req, httplib::Response& res) { landed(req, res); });
    auto redirect = [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_header("Location", req.get_param_value("to"));
    };
    server_.Get(R"(/redirect/(\d+))", redirect);
    server_.Post(R"(/redirect/(\d+))", redirect);
    // Binding before the thread starts makes the port known to at() and via() as soon as the
    // constructor ends.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Redirector() {
    // stop() makes the listening call return; without it join() would wait forever. The join must
    // come before the members that the handlers use are destroyed.
    server_.stop();
    thread_.join();
  }
  std::string at(const std::string& host) const { return "http://" + host + ":" + std::to_string(port_); }
  // An address of this server that redirects with `code` to `to`.
  std::string via(int code, const std::string& to) const {
    std::string query;
    // Escapes the target so that its own "?", "=" and "%" stay inside the outer query; this is
    // what lets redirects be nested. "?" is 0x3F, so the digits are hex[3] and hex[15], giving
    // "%3F". The unsigned type keeps bytes above 127 from becoming negative indexes.
    for (unsigned char c : to) {
      if (std::isalnum(c) || c == '/' || c == ':' || c == '.' || c == '-' || c == '_') {
        query += static_cast<char>(c);
      } else {
        static const char* hex = "0123456789ABCDEF";
        query += '%';
        query += hex[c >> 4];
        query += hex[c & 15];
      }
    }
    return at("127.0.0.1") + "/redirect/" + std::to_string(code) + "?to=" + query;
  }
  std::vector<std::string> landings() {
    // Returns a copy made under the lock, since the server's thread may be adding to the list.
    std::lock_guard<std::mutex> hold(mutex_);
    return landings_;
  }

 private:
  void landed(const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> hold(mutex_);
    landings_.push_back(req.method + " " + req.body);
    res.set_content("landed", "text/plain");
  }
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::vector<std::string> landings_;
};

class RedirectTest : public NetFixture {
 protected:
  // Turns the callback into a return value by running the loop until the answer is in. If none
  // comes, the caller gets a default response.
  HttpResponse get(const std::string& url, HttpRequest::Redirects redirects) {
    HttpRequest req;
    req.url = url;
    req.redirects = redirects;
    std::optional<HttpResponse> got;
    http.send(req, [&](const HttpResponse& r) { got = r; });
    runUntil([&] { return got.has_value(); });
    return got.value_or(HttpResponse{});
  }
  Redirector redirector;
};

TEST_F(RedirectTest, DownloadsFollowOnlyToTheSameSchemeAndHost) {
  const std::string here = redirector.at("127.0.0.1") + "/land";
  struct Case {
    const char* name;
    std::string url;
    bool lands;
  };
  // The "localhost" row leads to the same server under another name, so following it would show up
  // as a landing.
  const Case cases[] = {
      {"same host", redirector.via(302, here), true},
      {"relative location", redirector.via(301, "/land"), true},
      {"two hops", redirector.via(307, redirector.via(302, here)), true},
      {"another host", redirector.via(302, redirector.at("localhost") + "/land"), false},
      {"another scheme", redirector.via(302, "https://127.0.0.1:1/land"), false},
      {"a local file", redirector.via(302, "file:///etc/passwd"), false},
      {"no location", redirector.via(302, ""), false},
  };
  for (const Case& c : cases) {
    HttpResponse r = get(c.url, HttpRequest::Redirects::SameHost);
    if (c.lands) {
      EXPECT_TRUE(r.ok()) << c.name << ": " << r.message;
      EXPECT_EQ(r.body, "landed") << c.name;
    } else {
      EXPECT_EQ(r.error, HttpResponse::Error::Http) << c.name << ": " << r.message;
      EXPECT_NE(r.message.find("redirect"), std::string::npos) << c.name << ": " << r.message;
      EXPECT_TRUE(r.body.empty()) << c.name;
    }
  }
  // One landing for each of the three rows that may land, and none from the refused ones.
  EXPECT_EQ(redirector.landings().size(), 3u);
}

TEST_F(RedirectTest, ARedirectLoopEnds) {
  // Each hop names the next one, six deep: one more than is followed.
  std::string url = redirector.at("127.0.0.1") + "/land";
  // Works from the inside out: the first pass wraps the landing page, and the last one makes the
  // address that is requested first.
  for (int i = 0; i < 6; ++i) url = redirector.via(302, url);
  HttpResponse r = get(url, HttpRequest::Redirects::SameHost);
  EXPECT_EQ(r.error, HttpResponse::Error::Http);
  EXPECT_NE(r.message.find("too many redirects"), std::string::npos) << r.message;
  EXPECT_TRUE(redirector.landings().empty());
}

TEST_F(RedirectTest, WithoutFollowingARedirectIsAFailure) {
  HttpResponse r = get(redirector.via(302, redirector.at("127.0.0.1") + "/land"), HttpRequest::Redirects::None);
  EXPECT_EQ(r.error, HttpResponse::Error::Http);
  // The redirect's own status is kept in the failed response.
  EXPECT_EQ(r.status, 302);
  EXPECT_TRUE(redirector.landings().empty());
}

TEST_F(RedirectTest, ARemotingCallFollowsNoRedirectAndFailsOnItsErrorPath) {
  // 307 would send the call's body, a sign-in's password with it, on to the new address; 302
  // would turn it into a GET whose answer passed for the reply.
  for (int code : {307, 302, 301, 308}) {
    RemotingConnection gateway(http, redirector.via(code, redirector.at("localhost") + "/land"));
    std::optional<std::string> error;
    bool answered = false;
    RemotingConnection::Handlers h;
    // Either answer handler ends the wait below, so a redirect wrongly taken for a reply fails the
    // check at once.
    h.onResult = [&](const Value&) { answered = true; };
    h.onStatus = [&](const Value&) { answered = true; };
    h.onError = [&](RemotingConnection::ErrorKind kind, const std::string& message) {
      EXPECT_EQ(kind, RemotingConnection::ErrorKind::Connection);
      error = message;
    };
    gateway.call("Nemi_member.login", {Value("name"), Value("secret")}, h);
    runUntil([&] { return error.has_value() || answered; });
    EXPECT_FALSE(answered) << code;
    ASSERT_TRUE(error) << code;
    // The message names the status, which shows that the call failed on the redirect itself and
    // not on some other connection trouble.
    EXPECT_NE(error->find("HTTP " + std::to_string(code)), std::string::npos) << *error;
  }
  // Checked after all four codes: neither the call's body nor a bare GET reached the new address.
  EXPECT_TRUE(redirector.landings().empty());
}

}  // namespace
}  // namespace rt
