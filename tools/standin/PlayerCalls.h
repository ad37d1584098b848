#pragma once
// The game server's player and quest calls: random names, role and company creation, the
// start-of-game lists and quest submission.

#include <string>

#include "standin/Gateway.h"

namespace standin {

void addPlayerCalls(HandlerTable& table);

// The start-of-game lists of "Vr_player.get_player_init", and the month's counters in the
// key scheme of the update block.
rt::Value startLists(World& world, const Player& p);
rt::Value monthCounters(const Player& p);

// The length of a name as the client measures it: a character beyond ASCII counts two.
int nameLength(const std::string& utf8);

}  // namespace standin
