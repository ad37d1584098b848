/*
 * Builds the core that a connection shares with its calls, and queues calls on it. Each call notes
 * the core's generation when opened; connectionFailed raises that number, which makes the waiting
 * ones fail when their turn comes.
 */
#include "kx/base/net/AMFConnect.h"

#include "kx/base/net/AMFConnectCore.h"
#include "kx/base/net/AMFOper.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"

AMFConnect::AMFConnect(const std::string& gateway) : AMFConnect(gateway, AMFTransport::make(gateway)) {}

AMFConnect::AMFConnect(std::string gateway, std::unique_ptr<AMFTransport> transport) : core_(std::make_shared<Core>()) {
  core_->gateway = std::move(gateway);
  core_->transport = std::move(transport);
}

AMFConnect::~AMFConnect() = default;

const std::string& AMFConnect::gateway() const { return core_->gateway; }

rt::OperationQueue& AMFConnect::queue() { return core_->queue; }

std::shared_ptr<AMFOper> AMFConnect::open(std::string method, std::vector<rt::Value> args, Handler rhand, Handler fhand,
                                          bool cover) {
  auto op =
      std::make_shared<AMFOper>(*this, std::move(method), std::move(args), std::move(rhand), std::move(fhand), cover);
  // Sent before the call is queued, so the cover cannot go up after an outcome has already taken
  // it down.
  if (cover) AppUtil::send(Notis::DATA_LOADING, true);
  core_->queue.add(op);
  return op;
}

void AMFConnect::Core::connectionFailed() {
  // Raised first, so a call opened while the messages below are handled counts as new and is not
  // dropped.
  ++generation;
  AppUtil::send(Notis::DATA_LOADING, false);
  AppUtil::send(Notis::EXIT_LOGIN);
  AppUtil::showMsg("@ui.net_error");
}
