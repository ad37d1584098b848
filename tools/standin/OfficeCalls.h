#pragma once
// The game server's calls of the office's countdown panel: finishing a running process at once
// for diamonds, and the report of an ended part-time job.

#include <cstdint>

#include "runtime/core/Value.h"
#include "standin/Gateway.h"

namespace standin {

void addOfficeCalls(HandlerTable& table);

// Diamonds for finishing a process with `remaining` seconds left, as the client prices it.
std::int64_t speedUpPrice(std::int64_t remaining);

// An ended job's pay: the actor idle again with its experience and proficiency, the company's
// money and prestige, the job out of the list and counted towards the running quests.
void completeJob(World& world, Player& player, rt::Value& cmd, const nlohmann::json& job);

}  // namespace standin
