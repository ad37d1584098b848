#pragma once
// The game server's product department and gains: burning ordinary and HD CDs of a released
// film, and collecting what ended shelf sales and cinema showings earned.

#include "runtime/core/Value.h"
#include "standin/Gateway.h"

namespace standin {

void addGoodsCalls(HandlerTable& table);

// A burn whose end has passed leaves the player's runs and its CDs join the film's stock. The
// update block carries neither: the client applies a burn's end itself when its countdown ends.
void settleBurns(World& world, Player& player, rt::Value& cmd);

}  // namespace standin
