/*
 * Runs requests as curl easy handles inside one multi handle, advanced by the event loop. send()
 * only sets a transfer up and queues it; process() lets curl work, takes out what has finished,
 * puts followed redirects back under the same id, and turns the rest into responses before running
 * callbacks. A finished request's id therefore moves from transfers_ to due_ and leaves just
 * before its callback, and cancel() looks in both. Transfers own their curl handle and buffers,
 * and a share handle gives them common cookies.
 */
#include "runtime/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <tuple>

#include "runtime/kit/Url.h"

namespace rt {

namespace {

// With five redirects already followed, a sixth redirect answer is refused.
constexpr int kMaxRedirects = 5;

// While transfers run, the loop comes back at least this often so sockets get polled even
// when the host's waiter only watches window events.
constexpr std::int64_t kPollMs = 10;

// curl's global setup must precede other curl use and belongs to the process, so several clients
// run it once between them.
void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Collected {
  std::string body;
  std::size_t limit = 0;
  bool tooLong = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t n, void* user) {
  auto* c = static_cast<Collected*>(user);
  // Subtracting avoids an overflowing sum, and the body never passes the limit, so the difference
  // cannot wrap. With a limit of 100 and 90 bytes held, 10 more fit and 11 end the transfer.
  if (size * n > c->limit - c->body.size()) {
    c->tooLong = true;
    return 0;  // curl ends the exchange with a write error
  }
  c->body.append(data, size * n);
  return size * n;
}

HttpResponse::Error classify(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return HttpResponse::Error::Connection;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpResponse::Error::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
      return HttpResponse::Error::Security;
    default:
      return HttpResponse::Error::Io;
  }
}

}  // namespace

// curl keeps raw pointers to this object, its receive state and its error text, so it must not
// move in memory; the map holds it by unique_ptr, and handing it on moves only the pointer.
struct HttpClient::Transfer {
  RequestId id;
  HttpRequest request;
  Callback done;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  Collected received;
  std::string contentType;
  int redirects = 0;
  std::string refusedRedirect;  // why the last redirect answer was not followed
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // The easy handle goes first because it still refers to the header list.
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

namespace {

// Where a finished transfer's redirect answer leads when it may be followed; empty, with the
// reason in `refused`, when it may not.
std::string redirectTarget(CURL* easy, const HttpRequest& request, long status, int followed, std::string& refused) {
  char* location = nullptr;
  // curl gives the target as an absolute address, with a relative Location already resolved. The
  // string belongs to the handle, hence the copy.
  curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
  std::string to = location ? location : "";
  if (request.redirects == HttpRequest::Redirects::None || request.method != "GET") {
    refused = "redirect not followed";
  } else if (to.empty()) {
    refused = "redirect without a location";
  } else if (followed >= kMaxRedirects) {
    refused = "too many redirects";
  } else {
    // The comparison is with the hop just answered; as no followed hop changes scheme or host,
    // both still equal those of the first address.
    char* at = nullptr;
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &at);
    std::optional<Url> from = Url::parse(at ? at : "");
    std::optional<Url> next = Url::parse(to);
    if (from && next && from->scheme == next->scheme && from->host == next->host) return to;
    refused = "redirect to another scheme or host not followed";
  }
  refused = "HTTP " + std::to_string(status) + ": " + refused + (to.empty() ? "" : " (" + to + ")");
  return {};
}

}  // namespace

HttpClient::HttpClient(EventLoop& loop) : loop_(loop), alive_(std::make_shared<bool>(true)) {
  globalInit();
  multi_ = curl_multi_init();
  share_ = curl_share_init();
  curl_share_setopt(static_cast<CURLSH*>(share_), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  loop_.addSource(this);
}

HttpClient::~HttpClient() {
  loop_.removeSource(this);
  // Handles leave the multi handle before it is cleaned up, and clearing the map frees them before
  // the share handle they use.
  for (auto& [id, t] : transfers_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
  transfers_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
  curl_share_cleanup(static_cast<CURLSH*>(share_));
}

HttpClient::RequestId HttpClient::send(HttpRequest request, Callback done) {
  auto t = std::make_unique<Transfer>();
  t->id = nextId_++;
  t->request = std::move(request);
  t->done = std::move(done);
  t->easy = curl_easy_init();
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collect);
  t->received.limit = t->request.maxBodyBytes;
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t->received);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  // Redirects are followed here, not by curl, which would follow them anywhere.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_SHARE, share_);
  curl_easy_setopt(e, CURLOPT_COOKIEFILE, "");  // the cookie engine, without a file
  if (t->request.timeoutMs > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(t->request.timeoutMs));
  if (t->request.method == "POST") {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // curl does not copy the body here but points into the request the Transfer owns, which lives
    // as long as the handle.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->request.body.data());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->request.body.size()));
    if (!t->request.contentType.empty())
      t->headers = curl_slist_append(t->headers, ("Content-Type: " + t->request.contentType).c_str());
    t->headers = curl_slist_append(t->headers, "Expect:");  // no 100-continue round trip
  }
  for (const auto& [k, v] : t->request.headers) {
    std::string line = k;
    line.append(": ").append(v);
    t->headers = curl_slist_append(t->headers, line.c_str());
  }
  if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
  RequestId id = t->id;
  transfers_.emplace(id, std::move(t));
  return id;
}

bool HttpClient::cancel(RequestId id) {
  auto it = transfers_.find(id);
  // An id missing from transfers_ may be finished with its callback pending; erasing it from due_
  // makes process() skip that callback.
  if (it == transfers_.end()) return due_.erase(id) > 0;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
  transfers_.erase(it);
  return true;
}

std::int64_t HttpClient::timeoutMs() {
  if (transfers_.empty()) return -1;
  long t = -1;
  curl_multi_timeout(static_cast<CURLM*>(multi_), &t);
  // curl's own wish, capped: -1 (no timer set) gives 10, 3 stays 3, 200 becomes 10.
  return t < 0 ? kPollMs : std::min<std::int64_t>(t, kPollMs);
}

void HttpClient::wait(std::int64_t timeoutMs) {
  if (timeoutMs < 0) timeoutMs = 1000;
  curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, static_cast<int>(timeoutMs), nullptr);
}

void HttpClient::process() {
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(static_cast<CURLM*>(multi_), &running);
  // Take the finished transfers out first: callbacks may send, cancel or destroy the client.
  std::vector<std::pair<std::unique_ptr<Transfer>, CURLcode>> finished;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* raw = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
    CURLcode code = msg->data.result;
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), msg->easy_handle);
    auto it = transfers_.find(raw->id);
    if (it == transfers_.end()) continue;
    long status = 0;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_OK && status >= 300 && status < 400) {
      Transfer& t = *it->second;
      std::string to = redirectTarget(t.easy, t.request, status, t.redirects, t.refusedRedirect);
      if (!to.empty()) {
        ++t.redirects;
        // The same easy handle goes round again: the redirect's body is dropped, the new address
        // set and the transfer queued, while its entry stays in transfers_, so the caller's id can
        // still cancel it.
        t.received.body.clear();
        curl_easy_setopt(t.easy, CURLOPT_URL, to.c_str());
        curl_multi_add_handle(static_cast<CURLM*>(multi_), t.easy);
        continue;
      }
    }
    finished.emplace_back(std::move(it->second), code);
    transfers_.erase(it);
  }
  // Responses are built and the curl handles freed before any callback runs.
  std::vector<std::tuple<RequestId, Callback, HttpResponse>> calls;
  for (auto& [t, code] : finished) {
    HttpResponse r;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &r.status);
    char* type = nullptr;
    curl_easy_getinfo(t->easy, CURLINFO_CONTENT_TYPE, &type);
    if (type) r.contentType = type;
    r.body = std::move(t->received.body);
    // Checked before the code, as curl reports an overlong body as a plain write error.
    if (t->received.tooLong) {
      r.error = HttpResponse::Error::Io;
      r.message = "answer longer than " + std::to_string(t->request.maxBodyBytes) + " bytes";
      r.body.clear();
    } else if (code != CURLE_OK) {
      r.error = classify(code);
      r.message = t->errorText[0] ? t->errorText : curl_easy_strerror(code);
    } else if (!t->refusedRedirect.empty()) {
      r.error = HttpResponse::Error::Http;
      r.message = t->refusedRedirect;
      r.body.clear();
    } else if (r.status >= 400) {
      // The body stays, unlike with a refused redirect, so the callback can read what the server
      // sent with the error.
      r.error = HttpResponse::Error::Http;
      r.message = "HTTP " + std::to_string(r.status);
    }
    // Ids of the whole batch are entered before the first callback, so one callback can cancel
    // another that is still waiting.
    due_.insert(t->id);
    calls.emplace_back(t->id, std::move(t->done), std::move(r));
    t.reset();
  }
  // A callback may destroy the client, which takes alive_ with it. This weak pointer is a local
  // and shows that without touching the object; the loop then returns before using due_ again.
  std::weak_ptr<bool> alive = alive_;
  for (auto& [id, done, r] : calls) {
    if (!due_.erase(id)) continue;  // cancelled by an earlier callback
    if (done) done(r);
    if (alive.expired()) return;
  }
}

}  // namespace rt
