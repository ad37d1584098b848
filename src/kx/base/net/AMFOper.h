#pragma once
// One queued game call with the game server's reply envelope: the update block reaches the
// player model, then the server clock is set, and only then does the caller's result handler
// run; a refusal shows the server's message and runs the failure handler. Never retried.

#include <memory>
#include <string>
#include <vector>

#include "kx/base/net/AMFConnect.h"
#include "runtime/core/Value.h"
#include "runtime/kit/Operation.h"

class AMFOper : public rt::Operation, public std::enable_shared_from_this<AMFOper> {
 public:
  using Handler = AMFConnect::Handler;

  AMFOper(std::weak_ptr<AMFConnect::Core> connection, std::string method, std::vector<rt::Value> args, Handler rhand,
          Handler fhand, bool cover);

  const std::string& method() const { return method_; }
  const std::vector<rt::Value>& args() const { return args_; }
  bool cover() const { return cover_; }
  // The reply, or the fault object, once the call has ended.
  rt::Value data;

  // The text the player sees for a refusal: empty for no message; in debug the method and
  // number come first; only what follows the last "PHP:" is kept.
  static std::string message(const std::string& method, const rt::Value& errNo, const std::string& errMsg, bool debug);

 protected:
  void start() override;

 private:
  void reply(const rt::Value& r);
  void fault(const rt::Value& f);
  void lost();
  void showMessage(const rt::Value& errNo, const rt::Value& errMsg) const;

  std::weak_ptr<AMFConnect::Core> connection_;
  std::string method_;
  std::vector<rt::Value> args_;
  Handler rhand_;
  Handler fhand_;
  bool cover_;
  unsigned generation_ = 0;
};
