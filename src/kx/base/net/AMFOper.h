#pragma once
// One queued game call with the game server's reply envelope: the update block reaches the
// player model, then the server clock is set, and only then does the caller's result handler
// run; a refusal shows the server's message and runs the failure handler. Never retried.

#include <string>
#include <vector>

#include "kx/base/net/AMFCall.h"
#include "kx/base/net/AMFConnect.h"
#include "runtime/core/Value.h"

class AMFOper : public AMFCall {
 public:
  AMFOper(const AMFConnect& connection, std::string method, std::vector<rt::Value> args, Handler rhand, Handler fhand,
          bool cover);

  bool cover() const { return cover_; }
  // The reply, or the fault object, once the call has ended.
  rt::Value data;

  // The text the player sees for a refusal: empty for no message; in debug the method and
  // number come first; only what follows the last "PHP:" is kept.
  static std::string message(const std::string& method, const rt::Value& errNo, const std::string& errMsg, bool debug);

 protected:
  void reply(const rt::Value& r) override;
  void fault(const rt::Value& f) override;

 private:
  void showMessage(const rt::Value& errNo, const rt::Value& errMsg) const;

  bool cover_;
};
