#pragma once
// One remoting connection to one gateway, with the queue that runs its calls one at a time in
// the order they were opened. The connection itself handles its failures (refused, broken off,
// undecodable, security): cover off, back to sign-in, the network dialog. Calls still waiting
// at that moment are dropped, so a dead server yields one dialog, not one per queued call.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kx/base/net/AMFTransport.h"
#include "runtime/core/Value.h"
#include "runtime/kit/OperationQueue.h"

class AMFCall;
class AMFOper;

class AMFConnect {
 public:
  using Handler = std::function<void(const rt::Value&)>;

  // Connected at creation, through the installed transport factory.
  explicit AMFConnect(const std::string& gateway);
  AMFConnect(std::string gateway, std::unique_ptr<AMFTransport> transport);
  // Calls still running end without callbacks.
  ~AMFConnect();
  AMFConnect(const AMFConnect&) = delete;
  AMFConnect& operator=(const AMFConnect&) = delete;

  const std::string& gateway() const;
  rt::OperationQueue& queue();

  // Queues a game call and returns at once. With `cover`, the loading cover goes up now, while
  // the call waits its turn.
  std::shared_ptr<AMFOper> open(std::string method, std::vector<rt::Value> args = {}, Handler rhand = {},
                                Handler fhand = {}, bool cover = true);

  // Shared with the operations of the queue, which may outlive this object by a callback.
  struct Core;

 private:
  friend class AMFCall;
  std::shared_ptr<Core> core_;
};
