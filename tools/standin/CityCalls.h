#pragma once
// The game server's city calls: the figures of cities, streets and buildings, the malls'
// vending machines with the CD sales on their shelves, and the cinemas' showings.

#include "runtime/core/Value.h"
#include "standin/Gateway.h"

namespace standin {

void addCityCalls(HandlerTable& table);

// Rivals' shelf sales and showings whose end has passed leave the world's malls and cinemas.
// The player's own ended records stay in the player's lists until their gains are collected.
void settleCityWorld(World& world, Player& player, rt::Value& cmd);

}  // namespace standin
