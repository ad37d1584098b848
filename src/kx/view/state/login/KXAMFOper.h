#pragma once
// One call on the account service's connection, with that service's own envelope
// {errno, errmsg, data}: no update block, no server clock, no re-login, no message of its own.
// Anything but errno 0 (a bare text included) is a refusal. The cover goes up when the call
// starts, not while it waits.

#include <string>
#include <vector>

#include "kx/base/net/AMFCall.h"
#include "kx/base/net/AMFConnect.h"
#include "runtime/core/Value.h"

class KXAMFOper : public AMFCall {
 public:
  KXAMFOper(const AMFConnect& connection, std::string method, std::vector<rt::Value> args, Handler rhand,
            Handler fhand);

 protected:
  void sending() override;
  void reply(const rt::Value& r) override;
  void fault(const rt::Value& f) override;
};
