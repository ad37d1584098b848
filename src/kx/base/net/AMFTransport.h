#pragma once
// How a game connection reaches its gateway. The host installs a factory over its HTTP client;
// tests hand a connection a fake one. Handlers run later, from the loop, never inside call().

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Value.h"
#include "runtime/net/RemotingConnection.h"

namespace rt {
class HttpClient;
}

class AMFTransport {
 public:
  using Handlers = rt::RemotingConnection::Handlers;
  using ErrorKind = rt::RemotingConnection::ErrorKind;
  using Factory = std::function<std::unique_ptr<AMFTransport>(const std::string& gateway)>;

  virtual ~AMFTransport() = default;  // drops calls still running, without callbacks
  virtual void call(const std::string& target, const std::vector<rt::Value>& args, Handlers handlers) = 0;

  // The factory behind AMFConnect(gateway). Installing again replaces it; an empty one
  // uninstalls.
  static void install(Factory factory);
  // Remoting over `http`, which must outlive every connection made.
  static Factory overHttp(rt::HttpClient& http, std::int64_t timeoutMs = 30000);
  // A transport from the installed factory. Without one, every call ends later in a
  // connection error, so the player sees the network failure rather than a silent wait.
  static std::unique_ptr<AMFTransport> make(const std::string& gateway);
};
