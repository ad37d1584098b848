#pragma once
// The game server's talent search: sending an idle scout to search a street for the search
// kind's money or diamonds, the end of a search (the scout idle again, the quests counted), and
// taking what it found: an item, or an actor signed for the fee or the items the actor likes.

#include <nlohmann/json.hpp>

#include "runtime/core/Value.h"
#include "standin/Gateway.h"

namespace standin {

void addSearchCalls(HandlerTable& table);

// A search whose end has passed sets its scout idle and counts towards the search quests, once.
void settleSearches(World& world, Player& player, rt::Value& cmd);

// Ends one search now, whatever its end time was (a speed-up or the tutorial's finish).
void endSearch(World& world, Player& player, nlohmann::json& search, rt::Value& cmd);

}  // namespace standin
