#pragma once
// The game server's player and quest calls: random names, role and company creation, the
// start-of-game lists and quest submission.

#include <string>

#include "standin/Gateway.h"

namespace standin {

void addPlayerCalls(HandlerTable& table);

// The length of a name as the client measures it: a character beyond ASCII counts two.
int nameLength(const std::string& utf8);

}  // namespace standin
