/*
 * Runs one queued remote call: start sends it through the connection's transport and routes the
 * outcome to reply, fault or lost. The connection is held weakly, and its generation is noted at
 * construction, so a call whose connection has gone or has failed since then ends unsent.
 */
#include "kx/base/net/AMFCall.h"

#include "kx/base/net/AMFConnectCore.h"

AMFCall::AMFCall(const AMFConnect& connection, std::string method, std::vector<rt::Value> args, Handler rhand,
                 Handler fhand)
    : rhand_(std::move(rhand)),
      fhand_(std::move(fhand)),
      connection_(connection.core_),
      method_(std::move(method)),
      args_(std::move(args)) {
  // A call opened at generation 0 is dropped once a failure makes it 1; one opened afterwards
  // notes 1 and runs.
  if (auto c = connection_.lock()) generation_ = c->generation;
}

void AMFCall::start() {
  auto c = connection_.lock();
  if (!c || c->generation != generation_) {
    fail();
    return;
  }
  sending();
  std::weak_ptr<AMFCall> self = weak_from_this();
  // The operation (and its connection) stay alive until the envelope has finished with them.
  auto outcome = [self](auto&& handle) {
    auto op = self.lock();
    if (!op || op->finished()) return;
    auto connection = op->connection_.lock();
    handle(*op);
  };
  AMFTransport::Handlers h;
  h.onResult = [outcome](const rt::Value& r) { outcome([&r](AMFCall& op) { op.reply(r); }); };
  h.onStatus = [outcome](const rt::Value& f) { outcome([&f](AMFCall& op) { op.fault(f); }); };
  h.onError = [outcome](AMFTransport::ErrorKind, const std::string&) { outcome([](AMFCall& op) { op.lost(); }); };
  c->transport->call(method_, args_, std::move(h));
}

void AMFCall::lost() {
  // The generation moves on before fail() ends this call, so whichever waiting call starts next
  // already sees the mismatch.
  if (auto c = connection_.lock()) c->connectionFailed();
  fail();
}
