/*
 * Chooses how a gateway is reached: make asks the installed factory and otherwise falls back to a
 * transport that fails its calls. Both transports report through the same handlers, so a caller
 * needs no separate check for a missing network.
 */
#include "kx/base/net/AMFTransport.h"

#include "kx/util/TweenUtil.h"
#include "runtime/core/EventLoop.h"
#include "runtime/net/HttpClient.h"

namespace {

// Built on first use, so install works even during another file's static initialisation.
AMFTransport::Factory& installed() {
  static AMFTransport::Factory factory;
  return factory;
}

class RemotingTransport final : public AMFTransport {
 public:
  RemotingTransport(rt::HttpClient& http, const std::string& gateway, std::int64_t timeoutMs)
      : connection_(http, gateway, timeoutMs) {}
  void call(const std::string& target, const std::vector<rt::Value>& args, Handlers handlers) override {
    connection_.call(target, args, std::move(handlers));
  }

 private:
  rt::RemotingConnection connection_;
};

class UnconnectedTransport final : public AMFTransport {
 public:
  void call(const std::string& target, const std::vector<rt::Value>&, Handlers handlers) override {
    std::weak_ptr<bool> alive = alive_;
    // Posted to the loop, so the handler does not run inside call(). The weak pointer drops the
    // error when the transport is destroyed before the loop gets to it.
    TweenUtil::loop().post([alive, target, h = std::move(handlers)] {
      if (alive.lock() && h.onError) h.onError(ErrorKind::Connection, target + ": no network installed");
    });
  }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

void AMFTransport::install(Factory factory) { installed() = std::move(factory); }

AMFTransport::Factory AMFTransport::overHttp(rt::HttpClient& http, std::int64_t timeoutMs) {
  return [&http, timeoutMs](const std::string& gateway) -> std::unique_ptr<AMFTransport> {
    return std::make_unique<RemotingTransport>(http, gateway, timeoutMs);
  };
}

std::unique_ptr<AMFTransport> AMFTransport::make(const std::string& gateway) {
  if (installed()) {
    // A factory may return null for a gateway, which leads to the same fallback as having no
    // factory.
    if (auto t = installed()(gateway)) return t;
  }
  return std::make_unique<UnconnectedTransport>();
}
