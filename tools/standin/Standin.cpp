/*
 * Runs a loopback HTTP server that answers as the account and game gateways, serves the server
 * list files and gives tests control routes. A gateway post has its method name read, takes a
 * planned fault if there is one, runs on the world, is saved, and is then answered, spoiled if the
 * fault says so. The routes share the world, the faults and the server list settings under mutex_.
 * The public methods they call, such as seedPlayer, do not lock it themselves; a second lock on
 * the same thread would hang. Addresses are built from the port that start sets.
 */
#include "standin/Standin.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "runtime/amf/Amf3.h"
#include "standin/Seeding.h"

namespace standin {

namespace {

using Json = nlohmann::json;

// A socket bound but never listening: connections to its port are refused, and no other
// program can take the port while it is held.
int bindRefusingSocket(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one; getsockname below reads back which it was.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    // On failure the descriptor is closed and `port` is left as the caller had it.
    return -1;
  }
  port = ntohs(addr.sin_port);
  return fd;
}

// Quotes are left as they are, because the results are used here only as element text and not
// inside attributes.
std::string escapeXml(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

void answerJson(httplib::Response& res, const Json& j, int status = 200) {
  res.status = status;
  res.set_content(j.dump(), "application/json");
}

std::string cookieSession(const httplib::Request& req) {
  std::string cookies = req.get_header_value("Cookie");
  const std::string key = "KXSESSID=";
  auto at = cookies.find(key);
  if (at == std::string::npos) return {};
  auto end = cookies.find(';', at);
  // The value runs to the next semicolon or the end. In "a=1; KXSESSID=abc; b=2" the key is at 5
  // and the semicolon at 17, so 17 - 5 - 9 = 3 characters are taken from 14.
  return cookies.substr(at + key.size(), end == std::string::npos ? std::string::npos : end - at - key.size());
}

// "一" ... "九十九", then digits: server names as the channel writes them.
std::string chineseNumber(int n) {
  static const char* digits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  if (n < 1 || n > 99) return std::to_string(n);
  if (n < 10) return digits[n];
  // From 10 to 19 no digit stands before the ten, and the empty digits[0] leaves round tens
  // without a tail: 12 is 十二, 20 is 二十, 35 is 三十五.
  return std::string(n >= 20 ? digits[n / 10] : "") + "十" + digits[n % 10];
}

// Takes the present settings by value and returns the changed copy. Keys not given keep their
// setting, and a refusal halfway leaves the caller's settings as they were.
ServerListSpec parseServerList(const Json& j, ServerListSpec spec) {
  if (!j.is_object()) throw std::invalid_argument("a server list is a map");
  for (const auto& [k, v] : j.items()) {
    if (k == "count") {
      if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() > 999)
        throw std::invalid_argument("count must be a whole number from 0 to 999");
      spec.count = v.get<int>();
    } else if (k == "version") {
      if (!v.is_string()) throw std::invalid_argument("version must be a text");
      spec.version = v.get<std::string>();
    } else if (k == "debug") {
      if (!v.is_boolean()) throw std::invalid_argument("debug must be true or false");
      spec.debug = v.get<bool>();
    } else if (k == "account") {
      if (!v.is_string()) throw std::invalid_argument("account must be a text");
      spec.account = v.get<std::string>();
    } else if (k == "names") {
      if (!v.is_array()) throw std::invalid_argument("names must be a list of texts");
      // Given names replace the earlier ones instead of adding to them.
      spec.names.clear();
      for (const Json& n : v) {
        if (!n.is_string()) throw std::invalid_argument("names must be a list of texts");
        spec.names.push_back(n.get<std::string>());
      }
    } else {
      throw std::invalid_argument("a server list has no " + k + " (count, version, debug, account, names)");
    }
  }
  return spec;
}

// Runs a control on a JSON body, answering its refusal as the error it is.
void control(httplib::Response& res, const std::function<Json()>& run) {
  // A lookup of an unknown account or player throws out_of_range and becomes 404; a malformed
  // request throws invalid_argument and becomes 400.
  try {
    answerJson(res, run());
  } catch (const std::out_of_range& e) {
    answerJson(res, {{"error", e.what()}}, 404);
  } catch (const std::invalid_argument& e) {
    answerJson(res, {{"error", e.what()}}, 400);
  }
}

Json parseBody(const httplib::Request& req) {
  // The last argument turns off parse exceptions, so bad text comes back as a discarded value and
  // can be refused with a message of our own.
  Json j = Json::parse(req.body, nullptr, false);
  if (j.is_discarded()) throw std::invalid_argument("the body is not JSON");
  return j;
}

}  // namespace

// Prepares everything except the listening, which is left to start. Without a state file nothing
// is loaded here and persist does nothing.
Standin::Standin(Options options)
    : options_(std::move(options)),
      server_(std::make_unique<httplib::Server>()),
      account_(accountHandlers()),
      game_(gameHandlers()) {
  if (!options_.stateFile.empty()) {
    state_ = std::make_unique<StateFile>(options_.stateFile);
    state_->load(world_);
  }
  world_.setTables(
      std::make_shared<const Tables>(options_.tablesDir.empty() ? Tables::defaultDir() : options_.tablesDir));
  refusingSocket_ = bindRefusingSocket(refusingPort_);
  // An idle kept-open connection is dropped after two seconds.
  server_->set_keep_alive_timeout(2);
  routes();
}

// Stops first, so that the server thread is joined before the members its handlers use are
// destroyed.
Standin::~Standin() {
  stop();
  if (refusingSocket_ >= 0) ::close(refusingSocket_);
}

void Standin::persist() {
  if (state_) state_->save(world_);
}

Player& Standin::seededPlayer(const std::string& accountName) {
  const Account* a = world_.accounts.byName(accountName);
  if (!a) throw std::out_of_range("no account " + accountName);
  return world_.playerFor(a->id, "1");
}

void Standin::setClockSource(std::function<double()> unixSecondsNow) {
  world_.setClockSource(std::move(unixSecondsNow));
}

// Saves only after the seed was accepted, since a refusal leaves by exception before persist.
void Standin::seedPlayer(const std::string& accountName, const nlohmann::json& data) {
  standin::seedPlayer(world_, seededPlayer(accountName), data);
  persist();
}

void Standin::seedWorld(const nlohmann::json& data) {
  standin::seedWorld(world_, data);
  persist();
}

void Standin::scriptRandom(const std::string& what, const nlohmann::json& outcome) {
  if (what.empty()) throw std::invalid_argument("a scripted outcome names what it is for");
  world_.scriptRandom(what, outcome);
}

void Standin::pushUpdate(const nlohmann::json& cmd) {
  if (!cmd.is_object()) throw std::invalid_argument("an update block is a map");
  world_.pushUpdate(jsonToValue(cmd));
}

void Standin::setServerList(const nlohmann::json& spec) { serverListSpec_ = parseServerList(spec, serverListSpec_); }

std::vector<LoggedCall> Standin::requestLog() const { return {world_.requestLog().begin(), world_.requestLog().end()}; }

// Only looks the player up, so a known account that has no player yet is refused just like an
// unknown account.
nlohmann::json Standin::playerState(const std::string& accountName) const {
  const Account* a = world_.accounts.byName(accountName);
  const Player* p = a ? world_.playerByAccount(a->id) : nullptr;
  if (!p) throw std::out_of_range("no player for account " + accountName);
  return standin::playerState(world_, *p);
}

// Gives a usable address only once start has set the port.
std::string Standin::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::string Standin::refusingGateway() const {
  return "http://127.0.0.1:" + std::to_string(refusingPort_) + "/gateway/game";
}

// Binding is split from listening so that the port, which the system picks when 0 is asked for, is
// known before the thread starts. Returns that port, or -1 when binding failed.
int Standin::start(int port) {
  port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1") : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
  if (port_ < 0) return -1;
  // The thread does the listening; the loop after it holds start back until the server reports
  // that it runs, so a caller can connect as soon as it has the port.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return port_;
}

// Blocks until the server thread ends, which takes a stop from elsewhere.
void Standin::wait() {
  if (thread_.joinable()) thread_.join();
}

// Can be called again: after the first join the thread is no longer joinable, so the destructor
// may follow an explicit stop.
void Standin::stop() {
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string Standin::serverList() const {
  std::string base = baseUrl();
  std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<serverlist>\n";
  // Appends one entry to the text. It writes the name as it gets it, so the caller has to escape
  // it first.
  auto entry = [&](const char* tag, const char* id, const char* name, const std::string& file) {
    x += std::string("  <") + tag + "><id>" + id + "</id><name>" + name + "</name><config>" + base +
         options_.serverFiles + file + "</config></" + tag + ">\n";
  };
  const ServerListSpec& spec = serverListSpec_;
  for (int i = 1; i <= spec.count; ++i) {
    std::string id = std::to_string(i);
    // Given names go to the first servers and the rest get a made one: with two names given,
    // server 3 is called 香港三区.
    std::string name =
        static_cast<std::size_t>(i) <= spec.names.size() ? spec.names[i - 1] : "香港" + chineseNumber(i) + "区";
    entry("server", id.c_str(), escapeXml(name).c_str(), "server" + id + ".xml");
  }
  if (spec.debug) entry("debug", "99", "测试服", "server_debug.xml");
  x += "  <account>" + escapeXml(spec.account) + "</account>\n";
  // An empty version in the settings means the client version from the options is announced.
  x += "  <version>" + escapeXml(spec.version.empty() ? options_.clientVersion : spec.version) + "</version>\n";
  x += "  <android>" + base + "/download/android</android>\n";
  x += "</serverlist>\n";
  return x;
}

// The files differ only in the gateway address, which is how one server can be listed as open and
// another as refusing.
std::string Standin::serverFile(const std::string& gateway) const {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<server>\n  <debug>1</debug>\n"
         "  <version>0.0.1.20130102</version>\n  <host>127.0.0.1</host>\n  <serverIp>127.0.0.1</serverIp>\n"
         "  <serverPort>" +
         std::to_string(port_) +
         "</serverPort>\n  <policyServerPort>843</policyServerPort>\n"
         "  <NetAddress>" +
         escapeXml(gateway) + "</NetAddress>\n</server>\n";
}

// Called by the constructor, before a port is known. The handlers therefore build addresses when a
// request comes and not at registration.
void Standin::routes() {
  httplib::Server& s = *server_;
  s.Get("/serverlist/pelmar/tovrel.xml", [this](const httplib::Request&, httplib::Response& res) {
    std::lock_guard<std::mutex> hold(mutex_);
    res.set_content(serverList(), "text/xml; charset=utf-8");
  });
  // At most three digits match, which keeps stoi within range and covers the largest count, 999.
  // The name server_closed does not match, so it has its own route.
  s.Get(R"(/serverlist/server([0-9]{1,3}|_debug)\.xml)", [this](const httplib::Request& req, httplib::Response& res) {
    std::string which = req.matches[1];
    bool listed;
    {
      std::lock_guard<std::mutex> hold(mutex_);
      // A file exists only while the list names it: with a count of 3, server3.xml is served while
      // server0.xml and server4.xml give 404.
      listed = which == "_debug" ? serverListSpec_.debug
                                 : std::stoi(which) >= 1 && std::stoi(which) <= serverListSpec_.count;
    }
    if (!listed) {
      res.status = 404;
      return;
    }
    res.set_content(serverFile(gameGateway()), "text/xml; charset=utf-8");
  });
  // A server whose gateway refuses connections.
  s.Get("/serverlist/server_closed.xml", [this](const httplib::Request&, httplib::Response& res) {
    res.set_content(serverFile(refusingGateway()), "text/xml; charset=utf-8");
  });

  // Makes the handler for one kind of envelope, so that both gateways share the same path and
  // differ only in their handler table.
  auto gateway = [this](Envelope kind) {
    return [this, kind](const httplib::Request& req, httplib::Response& res) {
      // A body without a readable method name is refused here, before it is counted or can use up
      // a planned fault.
      std::string method = firstMethod(req.body);
      if (method.empty()) {
        res.status = 400;
        res.set_content("not an AMF packet", "text/plain");
        return;
      }
      ++calls_;
      std::optional<Fault> fault;
      GatewayAnswer answer;
      {
        // Held over taking the fault, running the call and saving, so calls change the world one
        // at a time and each save holds finished calls. It is released before the answer is sent.
        std::lock_guard<std::mutex> hold(mutex_);
        fault = faults_.take(method);
        CallError forced{fault ? fault->errNo : 0, fault ? fault->errMsg : ""};
        // An errno fault goes into the gateway as an error to answer with. The other kinds pass
        // only their name, and their answer is spoiled further down.
        bool force = fault && fault->kind == Fault::Kind::Errno;
        answer = runGateway(world_, kind == Envelope::Game ? game_ : account_, kind, req.body, cookieSession(req),
                            force ? &forced : nullptr, fault && !force ? faultName(fault->kind) : "");
        // Comes before the answer is spoiled or sent, so a client that repeats a call after a lost
        // answer meets the world as the first run left it.
        persist();
      }
      if (answer.body.empty()) {
        res.status = 400;
        res.set_content("not an AMF packet", "text/plain");
        return;
      }
      // Set before the faults are applied, so a spoiled answer still carries the new session
      // cookie.
      if (!answer.newSession.empty())
        res.set_header("Set-Cookie", "KXSESSID=" + answer.newSession + "; Path=/; HttpOnly");
      if (fault) {
        switch (fault->kind) {
          case Fault::Kind::Http500:
            res.status = 500;
            res.set_content("Internal Server Error", "text/plain");
            return;
          case Fault::Kind::Truncated:
            // Keeps the first half: a body of 101 bytes is sent as 50.
            answer.body.resize(answer.body.size() / 2);
            break;
          case Fault::Kind::Garbled:
            // The page goes out with the AMF content type and no error status, so the client
            // notices only when it reads the body.
            answer.body = "<html><body>Fatal error: something broke</body></html>";
            break;
          case Fault::Kind::Slow:
            // Sleeps after the lock is released, so a slow answer does not hold up other requests
            // that need the world.
            std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs));
            break;
          case Fault::Kind::Drop: {
            // Announce a body, then close the connection without sending it.
            res.set_content_provider(answer.body.size(), "application/x-amf",
                                     [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
          }
          // Nothing left to spoil: the error is already in the answer from runGateway.
          case Fault::Kind::Errno:
            break;
        }
      }
      res.set_content(answer.body, "application/x-amf");
    };
  };
  s.Post("/gateway/account", gateway(Envelope::Account));
  s.Post("/gateway/game", gateway(Envelope::Game));

  s.Post("/control/fail", [this](const httplib::Request& req, httplib::Response& res) {
    // Bad text gives a discarded value, which is not an object, so the check that follows answers
    // both cases with 400. The routes below that parse in this way rely on the same check.
    Json j = Json::parse(req.body, nullptr, false);
    std::optional<Fault::Kind> kind = j.is_object() ? faultKind(j.value("kind", "")) : std::nullopt;
    if (!kind)
      return answerJson(res, {{"error", "kind must be drop, http500, truncated, garbled, slow or errno"}}, 400);
    Fault f;
    f.kind = *kind;
    // A body that gives only a kind plans one fault with an empty method name; the delay and error
    // values have defaults of their own.
    f.count = j.value("count", 1);
    f.method = j.value("method", "");
    f.delayMs = j.value("delayMs", 2000);
    f.errNo = j.value("errno", 1);
    f.errMsg = j.value("errmsg", "");
    std::lock_guard<std::mutex> hold(mutex_);
    faults_.add(f);
    answerJson(res, {{"ok", true}});
  });
  s.Post("/control/clock", [this](const httplib::Request& req, httplib::Response& res) {
    Json j = Json::parse(req.body, nullptr, false);
    if (!j.is_object() || !j.contains("time") || !j["time"].is_number())
      return answerJson(res, {{"error", "time (unix seconds) required"}}, 400);
    std::lock_guard<std::mutex> hold(mutex_);
    // A fraction of a second is cut off; the answer reports the time as the world then reads it.
    world_.setNow(j["time"].get<std::int64_t>());
    answerJson(res, {{"ok", true}, {"time", world_.now()}});
  });
  s.Post("/control/account", [this](const httplib::Request& req, httplib::Response& res) {
    Json j = Json::parse(req.body, nullptr, false);
    if (!j.is_object() || !j.contains("name") || !j.contains("password"))
      return answerJson(res, {{"error", "name and password required"}}, 400);
    std::lock_guard<std::mutex> hold(mutex_);
    const Account* a = world_.accounts.create(j["name"].get<std::string>(), j["password"].get<std::string>());
    // A name already in use answers 409, and nothing is saved.
    if (!a) return answerJson(res, {{"error", "name taken"}}, 409);
    persist();
    answerJson(res, {{"ok", true}, {"account", a->id}});
  });
  s.Post("/control/player", [this](const httplib::Request& req, httplib::Response& res) {
    Json j = Json::parse(req.body, nullptr, false);
    if (!j.is_object() || !j.contains("account") || !j.contains("fields") || !j["fields"].is_object())
      return answerJson(res, {{"error", "account and fields required"}}, 400);
    std::lock_guard<std::mutex> hold(mutex_);
    const Account* a = world_.accounts.byName(j["account"].get<std::string>());
    if (!a) return answerJson(res, {{"error", "no such account"}}, 404);
    Player& p = world_.playerFor(a->id, "1");
    // Writes the fields straight into the record; checking them against its names and types is
    // what /control/seed does.
    for (const auto& [k, x] : j["fields"].items()) p.record.set(k, jsonToValue(x));
    persist();
    answerJson(res, {{"ok", true}, {"player_id", p.playerId}});
  });
  s.Post("/control/expire", [this](const httplib::Request&, httplib::Response& res) {
    std::lock_guard<std::mutex> hold(mutex_);
    world_.expireSessions();
    answerJson(res, {{"ok", true}});
  });
  // Saves the cleared world, so that the next start does not load the old one. The call counter
  // goes on counting.
  s.Post("/control/reset", [this](const httplib::Request&, httplib::Response& res) {
    std::lock_guard<std::mutex> hold(mutex_);
    faults_.clear();
    world_.clear();
    serverListSpec_ = {};
    persist();
    answerJson(res, {{"ok", true}});
  });
  s.Post("/control/seed", [this](const httplib::Request& req, httplib::Response& res) {
    control(res, [&] {
      // Parsing and shape checks run before the lock is taken, and their exceptions are turned
      // into answers by control.
      Json j = parseBody(req);
      if (!j.is_object() || !j.contains("account") || !j["account"].is_string() || !j.contains("data"))
        throw std::invalid_argument("account and data required");
      std::lock_guard<std::mutex> hold(mutex_);
      // This is the member function, which also saves. It counts on the lock taken above.
      seedPlayer(j["account"].get<std::string>(), j["data"]);
      return Json{{"ok", true}};
    });
  });
  s.Post("/control/world", [this](const httplib::Request& req, httplib::Response& res) {
    control(res, [&] {
      Json j = parseBody(req);
      std::lock_guard<std::mutex> hold(mutex_);
      seedWorld(j);
      return Json{{"ok", true}};
    });
  });
  s.Post("/control/random", [this](const httplib::Request& req, httplib::Response& res) {
    control(res, [&] {
      Json j = parseBody(req);
      if (!j.is_object() || !j.contains("what") || !j["what"].is_string() || !j.contains("outcome"))
        throw std::invalid_argument("what and outcome required");
      std::lock_guard<std::mutex> hold(mutex_);
      scriptRandom(j["what"].get<std::string>(), j["outcome"]);
      return Json{{"ok", true}};
    });
  });
  s.Post("/control/update", [this](const httplib::Request& req, httplib::Response& res) {
    control(res, [&] {
      Json j = parseBody(req);
      std::lock_guard<std::mutex> hold(mutex_);
      pushUpdate(j);
      return Json{{"ok", true}};
    });
  });
  s.Post("/control/serverlist", [this](const httplib::Request& req, httplib::Response& res) {
    control(res, [&] {
      Json j = parseBody(req);
      std::lock_guard<std::mutex> hold(mutex_);
      setServerList(j);
      return Json{{"ok", true}};
    });
  });
  s.Get("/control/log", [this](const httplib::Request&, httplib::Response& res) {
    // Held while the log is copied into JSON, because gateway calls on other threads may add to
    // it.
    std::lock_guard<std::mutex> hold(mutex_);
    Json calls = Json::array();
    for (const LoggedCall& c : world_.requestLog())
      calls.push_back(
          {{"gateway", c.gateway}, {"method", c.method}, {"args", c.args}, {"outcome", c.outcome}, {"time", c.time}});
    answerJson(res, {{"calls", calls}});
  });
  s.Get("/control/player", [this](const httplib::Request& req, httplib::Response& res) {
    control(res, [&] {
      if (!req.has_param("account")) throw std::invalid_argument("account required");
      std::lock_guard<std::mutex> hold(mutex_);
      // An unknown account, or one without a player, throws out_of_range here and is answered with
      // 404.
      return playerState(req.get_param_value("account"));
    });
  });
  // Tells a test the addresses that depend on the port, so it can start the server on port 0 and
  // still find its way.
  s.Get("/control/state", [this](const httplib::Request&, httplib::Response& res) {
    std::lock_guard<std::mutex> hold(mutex_);
    answerJson(res, {{"port", port_},
                     {"serverList", serverListUrl()},
                     {"accountGateway", accountGateway()},
                     {"gameGateway", gameGateway()},
                     {"refusingGateway", refusingGateway()},
                     {"closedServerFile", baseUrl() + "/serverlist/server_closed.xml"},
                     {"time", world_.now()},
                     {"calls", calls_.load()}});
  });
}

}  // namespace standin
