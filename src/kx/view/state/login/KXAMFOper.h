#pragma once
// One call on the account service's connection, with that service's own envelope
// {errno, errmsg, data}: no update block, no server clock, no re-login, no message of its own.
// Anything but errno 0 (a bare text included) is a refusal.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kx/base/net/AMFTransport.h"
#include "runtime/core/Value.h"
#include "runtime/kit/Operation.h"
#include "runtime/kit/OperationQueue.h"

class KXAMFOper : public rt::Operation, public std::enable_shared_from_this<KXAMFOper> {
 public:
  using Handler = std::function<void(const rt::Value&)>;

  // The account connection: its calls run one at a time in the order committed. A lost
  // connection ends like the game connection's: cover off, back to sign-in, the network dialog.
  struct Connection {
    explicit Connection(const std::string& gateway) : transport(AMFTransport::make(gateway)) {}
    std::unique_ptr<AMFTransport> transport;  // before the queue: its calls go first
    rt::OperationQueue queue;
    unsigned generation = 0;
    void failed();
  };

  KXAMFOper(std::weak_ptr<Connection> connection, std::string method, std::vector<rt::Value> args, Handler rhand,
            Handler fhand);

  const std::string& method() const { return method_; }

 protected:
  void start() override;

 private:
  void reply(const rt::Value& r);
  void fault(const rt::Value& f);
  void lost();

  std::weak_ptr<Connection> connection_;
  std::string method_;
  std::vector<rt::Value> args_;
  Handler rhand_;
  Handler fhand_;
  unsigned generation_ = 0;
};
