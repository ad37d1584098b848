#pragma once
// The game server's lucky draw: one or ten draws of a draw kind, the first kind's daily free
// draws, the prizes drawn from the kind's wheel and credited to the company.

#include "standin/Gateway.h"

namespace standin {

void addGambleCalls(HandlerTable& table);

}  // namespace standin
