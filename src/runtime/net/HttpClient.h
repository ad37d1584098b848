#pragma once
// HTTP(S) requests driven by the event loop through libcurl's multi interface: nothing
// blocks, and every callback runs from the loop's turn (process()), never inside send().
// Cookies persist across the requests of one client, as a browser's would, so a gateway can
// keep its session.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/EventLoop.h"

namespace rt {

struct HttpRequest {
  // None: a redirect answer is an Http error, so that a call and what it carries go nowhere
  // but the address given. SameHost: a GET follows up to five redirects that keep the scheme
  // and the host; one elsewhere (https to http included) is an Http error.
  enum class Redirects { None, SameHost };

  std::string method = "GET";  // GET or POST
  std::string url;
  std::string body;
  std::string contentType;  // POST only
  std::vector<std::pair<std::string, std::string>> headers;
  std::int64_t timeoutMs = 30000;  // the whole exchange; 0: none
  // A longer answer (after decompression) breaks the exchange off, as an Io error, so that a
  // broken or hostile server cannot fill the memory.
  std::size_t maxBodyBytes = std::size_t{64} << 20;
  Redirects redirects = Redirects::None;
};

struct HttpResponse {
  enum class Error {
    None,
    Connection,  // refused, unresolvable or unreachable
    Timeout,
    Http,      // a status of 400 or more, or a redirect not followed
    Security,  // TLS handshake or certificate
    Io,        // the exchange broke off
  };
  Error error = Error::None;
  std::string message;  // empty when error is None
  long status = 0;
  std::string contentType;
  std::string body;
  bool ok() const { return error == Error::None; }
};

class HttpClient final : public LoopSource {
 public:
  using Callback = std::function<void(const HttpResponse&)>;
  using RequestId = std::uint64_t;

  explicit HttpClient(EventLoop& loop);
  ~HttpClient() override;  // drops running requests without calling back
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  RequestId send(HttpRequest request, Callback done);
  // Drops the request; its callback is not called, even when it has already finished and
  // waits for its turn. Returns whether there was one to drop.
  bool cancel(RequestId id);
  std::size_t active() const { return transfers_.size(); }

  // Waits up to timeoutMs for network activity: a Waiter for loops without a window.
  void wait(std::int64_t timeoutMs);

  std::int64_t timeoutMs() override;
  void process() override;

 private:
  struct Transfer;

  EventLoop& loop_;
  void* multi_;
  void* share_;
  std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
  // Finished requests whose callbacks this turn has still to run; cancelling one drops it.
  std::set<RequestId> due_;
  RequestId nextId_ = 1;
  std::shared_ptr<bool> alive_;
};

}  // namespace rt
