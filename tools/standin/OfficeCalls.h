#pragma once
// The game server's calls of the office's countdown panel: finishing a running process at once
// for diamonds, and the report of an ended part-time job.

#include <cstdint>

#include "standin/Gateway.h"

namespace standin {

void addOfficeCalls(HandlerTable& table);

// Diamonds for finishing a process with `remaining` seconds left, as the client prices it.
std::int64_t speedUpPrice(std::int64_t remaining);

}  // namespace standin
