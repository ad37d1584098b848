#pragma once
// The game server's store and bag: buying items with diamonds, throwing a stack away.

#include "standin/Gateway.h"

namespace standin {

void addStoreCalls(HandlerTable& table);

}  // namespace standin
