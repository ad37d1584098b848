#pragma once
// One remoting gateway: each call is an HTTP POST of an AMF packet, answered by the
// gateway's onResult (a reply) or onStatus (a fault). Transport failures and replies that do
// not decode end in onError, with the kind of failure a player-facing layer tells apart.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/core/Value.h"
#include "runtime/net/HttpClient.h"

namespace rt {

class RemotingConnection {
 public:
  enum class ErrorKind {
    Connection,  // refused, unreachable, timed out, or an HTTP error status
    Io,          // the exchange broke off, or the reply did not decode
    Security,    // TLS refused
  };
  struct Handlers {
    std::function<void(const Value&)> onResult;
    std::function<void(const Value&)> onStatus;
    std::function<void(ErrorKind, const std::string&)> onError;
  };

  RemotingConnection(HttpClient& http, std::string gateway, std::int64_t timeoutMs = 30000);
  ~RemotingConnection();  // drops calls still running, without callbacks
  RemotingConnection(const RemotingConnection&) = delete;
  RemotingConnection& operator=(const RemotingConnection&) = delete;

  const std::string& gateway() const { return gateway_; }
  void setTimeoutMs(std::int64_t ms) { timeoutMs_ = ms; }

  // target is "Service.method"; the handlers run later, from the loop.
  void call(const std::string& target, const std::vector<Value>& args, Handlers handlers);

 private:
  HttpClient& http_;
  std::string gateway_;
  std::int64_t timeoutMs_;
  int nextResponse_ = 1;
  std::shared_ptr<std::set<HttpClient::RequestId>> running_;
};

const char* toString(RemotingConnection::ErrorKind kind);

}  // namespace rt
