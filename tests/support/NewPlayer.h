#pragma once
// A new player's start: the player as role creation leaves it, and the origin, city and
// street rows the creation screens list.

#include <string>

namespace kxtest {

// Registers the player model with that name, sex and origin.
void newPlayer(const std::string& name, int sex, int origin);
// Three origins, two cities (listed out of id order) and three streets as the table store.
void creationTables();

}  // namespace kxtest
