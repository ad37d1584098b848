#pragma once
// The game server's quest calls: accepting an offered quest and submitting a finished one.

#include "standin/Gateway.h"

namespace standin {

void addQuestCalls(HandlerTable& table);

}  // namespace standin
