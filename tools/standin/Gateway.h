#pragma once
// A remoting gateway: decodes the posted packet, runs each message's "Service.method" from a
// table of handlers, and wraps every outcome in the gateway's reply envelope.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/Value.h"
#include "standin/World.h"

namespace standin {

// A refusal by the service: the envelope carries errno and errmsg instead of a result.
struct CallError {
  int errNo;
  std::string errMsg;
};

struct Call {
  World& world;
  std::string method;
  std::vector<rt::Value> args;
  std::string session;     // the game session cookie of the request
  std::string newSession;  // set by a handler to hand out a new one
  rt::Value cmd;           // the update block, when the call changed records
  bool settled = false;    // the player's ended processes have been settled for this call
  rt::Value settledCmd;    // what settling changed, sent ahead of `cmd`

  rt::Value arg(std::size_t i) const { return i < args.size() ? args[i] : rt::Value(); }
  // The signed-in player, with ended processes settled (into `settledCmd`); throws
  // CallError 3 when the session is missing or expired.
  Player& player();
};

using Handler = std::function<rt::Value(Call&)>;
using HandlerTable = std::map<std::string, Handler>;

enum class Envelope {
  Account,  // errno, errmsg, data
  Game,     // errno, errmsg, data, cmd, time
};

struct GatewayAnswer {
  std::string body;        // the reply packet
  std::string newSession;  // to set as cookie
};

// Runs every message of the packet; `forced` answers every call with that refusal instead.
// `injected` names a fault the HTTP answer will carry, for the request log. A packet that
// does not decode gives an empty body.
GatewayAnswer runGateway(World& world, const HandlerTable& handlers, Envelope envelope, const std::string& request,
                         const std::string& session, const CallError* forced = nullptr,
                         const std::string& injected = {});

// The handlers of the account service and of the game server.
HandlerTable accountHandlers();
HandlerTable gameHandlers();

// The first "Service.method" of a request packet, for matching faults before running it.
std::string firstMethod(const std::string& request);

}  // namespace standin
