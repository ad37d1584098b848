#pragma once
// The game server's president's office: timed department upgrades. An upgrade whose end time
// has passed is folded into the stored level (level + 1, end time 0) before anything reads the
// levels, so the passed end time is never counted on top of the raised level.

#include "runtime/core/Value.h"
#include "standin/Gateway.h"
#include "standin/World.h"

namespace standin {

void addPresidentCalls(HandlerTable& table);

// Ends department 1 to 5's upgrade now, whatever its end time: the stored level rises by one
// (a stored 0 counting as 1) and the end time goes; both fields go into `cmd`.
void foldUpgrade(Player& player, int department, rt::Value& cmd);

// Folds every upgrade whose end time has passed.
void settleUpgrades(World& world, Player& player, rt::Value& cmd);

}  // namespace standin
