#pragma once
// A call queued on an AMFConnect: when the queue starts it, it goes out on the connection's
// transport and its outcome goes to the envelope of its kind. A connection failure is the
// connection's to handle; a call that was waiting when its connection failed is dropped
// without callbacks.

#include <memory>
#include <string>
#include <vector>

#include "kx/base/net/AMFConnect.h"
#include "runtime/core/Value.h"
#include "runtime/kit/Operation.h"

class AMFCall : public rt::Operation, public std::enable_shared_from_this<AMFCall> {
 public:
  using Handler = AMFConnect::Handler;

  const std::string& method() const { return method_; }
  const std::vector<rt::Value>& args() const { return args_; }

 protected:
  AMFCall(const AMFConnect& connection, std::string method, std::vector<rt::Value> args, Handler rhand, Handler fhand);

  void start() final;
  // Just before the call goes out.
  virtual void sending() {}
  // The outcome, at most once, while the connection is held alive: a handler that drops the
  // connection does not pull it from under the call.
  virtual void reply(const rt::Value& r) = 0;
  virtual void fault(const rt::Value& f) = 0;

  // The connection's failure: cover off, back to sign-in, the network dialog.
  void lost();

  Handler rhand_;
  Handler fhand_;

 private:
  std::weak_ptr<AMFConnect::Core> connection_;
  std::string method_;
  std::vector<rt::Value> args_;
  unsigned generation_ = 0;
};
