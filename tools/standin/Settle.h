#pragma once
// Processes end lazily: when a call reads a player, every rule below looks at the player's
// records at the current server time and moves what has ended to its next stage, adding the
// changed records to the call's update block. A rule must leave a record it has settled in a
// state it does not settle again.

#include <vector>

#include "runtime/core/Value.h"
#include "standin/World.h"

namespace standin {

using SettleRule = void (*)(World& world, Player& player, rt::Value& cmd);

// The rules in the order they run.
const std::vector<SettleRule>& settleRules();

// A script whose writing time has passed frees its scenarist; the script itself waits in
// status 0 until the player names it (Vr_film.finish_script stores it).
void settleScripts(World& world, Player& player, rt::Value& cmd);

}  // namespace standin
