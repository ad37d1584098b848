/*
 * Wraps the game's remote calls and downloads so that their answers can wait in the gate. The
 * request itself goes out at once in either case; only the callback is kept back. Each wrapper
 * asks the gate for a ticket when the request starts, and hands the answer to Gate::arrive with
 * that ticket, which stores it or runs it.
 */
#include "HeldIo.h"

#include <memory>
#include <utility>

namespace scenario {

namespace {

class HeldTransport final : public AMFTransport {
 public:
  HeldTransport(Gate& gate, std::unique_ptr<AMFTransport> inner) : gate_(gate), inner_(std::move(inner)) {}

  void call(const std::string& target, const std::vector<rt::Value>& args, Handlers handlers) override {
    Gate::Ticket ticket = gate_.open(target);
    // Holding is decided when the call starts: one begun before the gate holds goes straight
    // through, even if its answer comes later.
    if (!ticket) {
      inner_->call(target, args, std::move(handlers));
      return;
    }
    // An answer held past this transport is dropped, as the transport drops calls it still runs.
    std::weak_ptr<bool> alive = alive_;
    // Shared because three callbacks need the same handlers, and the stored answer may run after
    // this call has returned.
    auto h = std::make_shared<Handlers>(std::move(handlers));
    Handlers w;
    w.onResult = [ticket, alive, h](const rt::Value& v) {
      // The value is copied into the closure, since the reference may not last until the piece is
      // let through.
      Gate::arrive(ticket, [alive, h, v] {
        if (!alive.expired() && h->onResult) h->onResult(v);
      });
    };
    w.onStatus = [ticket, alive, h](const rt::Value& v) {
      Gate::arrive(ticket, [alive, h, v] {
        if (!alive.expired() && h->onStatus) h->onStatus(v);
      });
    };
    w.onError = [ticket, alive, h](ErrorKind kind, const std::string& why) {
      Gate::arrive(ticket, [alive, h, kind, why] {
        if (!alive.expired() && h->onError) h->onError(kind, why);
      });
    };
    inner_->call(target, args, std::move(w));
  }

 private:
  Gate& gate_;
  std::unique_ptr<AMFTransport> inner_;
  // Expires with the transport; stored answers check it before they touch a handler.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

AMFTransport::Factory heldTransport(Gate& gate, AMFTransport::Factory inner) {
  return [&gate, inner = std::move(inner)](const std::string& gateway) -> std::unique_ptr<AMFTransport> {
    auto t = inner(gateway);
    // A null transport is passed on as null, so the caller sees the same refusal as without the
    // gate.
    if (!t) return nullptr;
    return std::make_unique<HeldTransport>(gate, std::move(t));
  };
}

KXFile::Fetch heldFetch(Gate& gate, KXFile::Fetch inner) {
  return [&gate, inner = std::move(inner)](const std::string& url, std::size_t maxBytes,
                                           std::function<void(rt::Bytes)> onBytes,
                                           std::function<void(const std::string&)> onFail) {
    Gate::Ticket ticket = gate.open(url);
    if (!ticket) {
      inner(url, maxBytes, std::move(onBytes), std::move(onFail));
      return;
    }
    // Downloads have no owner to outlive, so a held answer runs whenever it is let through; only
    // clearing the gate drops it.
    inner(
        url, maxBytes,
        [ticket, onBytes = std::move(onBytes)](rt::Bytes bytes) {
          Gate::arrive(ticket, [onBytes, bytes = std::move(bytes)] { onBytes(bytes); });
        },
        [ticket, onFail = std::move(onFail)](const std::string& why) {
          Gate::arrive(ticket, [onFail, why] { onFail(why); });
        });
  };
}

}  // namespace scenario
