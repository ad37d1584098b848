#pragma once
// The game server's pub calls: which epic actors can be searched for, and the inquiry that
// takes the items of an actor's stage and tells where the actor can be met.

#include "standin/Gateway.h"

namespace standin {

void addPubCalls(HandlerTable& table);

}  // namespace standin
