#pragma once
// The game server's quest calls: accepting an offered quest, and submitting a finished one,
// which pays its reward and opens the quest that follows it.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "standin/Gateway.h"

namespace standin {

void addQuestCalls(HandlerTable& table);

// The items of a quest row's `award_items` ("-1,5000;-2,10;1001,1;"): entries 2 up to the one
// before the last, each item id and count; an unreadable number is 0.
std::vector<std::pair<std::int64_t, std::int64_t>> awardItems(const std::string& text);

}  // namespace standin
