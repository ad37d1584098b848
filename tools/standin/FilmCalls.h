#pragma once
// The game server's film calls: writing a script, naming and storing it, deleting a film,
// shooting and releasing it.

#include <cstdint>
#include <nlohmann/json.hpp>

#include "runtime/core/Value.h"
#include "standin/Gateway.h"

namespace standin {

void addFilmCalls(HandlerTable& table);

// A shooting whose time has passed frees its actor and director; the film stays shot
// (status 2) until it is released.
void settleFilms(World& world, Player& player, rt::Value& cmd);

// Running processes as the countdown panel counts them: scripts being written, films being
// shot, CD runs, part-time jobs, talent searches and department upgrades not yet ended.
int runningProcesses(const World& world, Player& player);

// An actor record's completion of kind 1 to 4 at its level and growth, as shooting reads it.
double actorCompletion(const nlohmann::json& actor, int kind);

}  // namespace standin
