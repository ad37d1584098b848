#pragma once
// The game server's star department: an actor learning the talent of a talent book.

#include "standin/Gateway.h"

namespace standin {

void addStarCalls(HandlerTable& table);

}  // namespace standin
