#pragma once
// What a connection shares with its queued calls. Held alive by a call while it handles its
// outcome, so a handler that drops the connection does not pull it from under the call.

#include <memory>
#include <string>

#include "kx/base/net/AMFConnect.h"
#include "kx/base/net/AMFTransport.h"
#include "runtime/kit/OperationQueue.h"

struct AMFConnect::Core {
  std::string gateway;
  // Declared before the queue, so the queue's calls go first and the transport then drops
  // the running call's callbacks.
  std::unique_ptr<AMFTransport> transport;
  rt::OperationQueue queue;
  // Moves on at every connection failure; calls opened before it are dropped.
  unsigned generation = 0;

  void connectionFailed();
};
