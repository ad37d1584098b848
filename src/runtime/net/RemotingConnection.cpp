/*
 * Sends remoting calls as separate POSTs and routes the outcome of a finished one to the caller's
 * onResult, onStatus or onError. The completion callback does not hold the connection itself, just
 * a weak pointer to the shared set of running request ids. The destructor cancels what that set
 * still holds, so a call must leave it on completion.
 */
#include "runtime/net/RemotingConnection.h"

#include "runtime/amf/Amf3.h"
#include "runtime/amf/Remoting.h"

namespace rt {

const char* toString(RemotingConnection::ErrorKind kind) {
  switch (kind) {
    case RemotingConnection::ErrorKind::Connection:
      return "connection";
    case RemotingConnection::ErrorKind::Io:
      return "io";
    case RemotingConnection::ErrorKind::Security:
      return "security";
  }
  return "";
}

RemotingConnection::RemotingConnection(HttpClient& http, std::string gateway, std::int64_t timeoutMs)
    : http_(http),
      gateway_(std::move(gateway)),
      timeoutMs_(timeoutMs),
      running_(std::make_shared<std::set<HttpClient::RequestId>>()) {}

RemotingConnection::~RemotingConnection() {
  for (HttpClient::RequestId id : *running_) http_.cancel(id);
}

void RemotingConnection::call(const std::string& target, const std::vector<Value>& args, Handlers handlers) {
  // Numbers the calls "/1", "/2" and so on; decodeReply gets the same string to find the answer to
  // this call.
  std::string response = "/" + std::to_string(nextResponse_++);
  HttpRequest request;
  request.method = "POST";
  request.url = gateway_;
  request.contentType = "application/x-amf";
  request.body = encodeCall(target, args, response);
  request.timeoutMs = timeoutMs_;
  // A call, the sign-in's password with it, goes to its gateway only; a redirect fails it.
  request.redirects = HttpRequest::Redirects::None;
  // The id is known once send returns, after the callback has been built, so both share this slot
  // and the callback reads it when it runs.
  auto id = std::make_shared<HttpClient::RequestId>(0);
  std::weak_ptr<std::set<HttpClient::RequestId>> running = running_;
  *id = http_.send(std::move(request), [running, id, response, target, h = std::move(handlers)](const HttpResponse& r) {
    // Taken out before a handler runs: a handler may destroy the connection, whose destructor
    // would otherwise cancel this finished request.
    if (auto set = running.lock()) set->erase(*id);
    auto fail = [&](ErrorKind kind, const std::string& message) {
      if (h.onError) h.onError(kind, target + ": " + message);
    };
    switch (r.error) {
      case HttpResponse::Error::None:
        break;
      case HttpResponse::Error::Security:
        return fail(ErrorKind::Security, r.message);
      case HttpResponse::Error::Io:
        return fail(ErrorKind::Io, r.message);
      case HttpResponse::Error::Timeout:
        return fail(ErrorKind::Connection, "timed out: " + r.message);
      case HttpResponse::Error::Connection:
      case HttpResponse::Error::Http:
        return fail(ErrorKind::Connection, r.message);
    }
    // Reply graphs go on to callers that keep them; a cyclic one could never be freed.
    DecodeOptions options;
    options.allowCycles = false;
    AmfResult<RemotingReply> reply = decodeReply(r.body, response, options);
    if (!reply) return fail(ErrorKind::Io, "bad reply: " + reply.error());
    if (reply->status) {
      if (h.onStatus) h.onStatus(reply->body);
    } else if (h.onResult) {
      h.onResult(reply->body);
    }
  });
  running_->insert(*id);
}

}  // namespace rt
