#pragma once
// The game server's talent market and personnel: the four candidate lists shared by all
// players and renewed at their refresh time, recruiting within the staff caps, and dismissing
// staff who are not busy.

#include "standin/Gateway.h"

namespace standin {

void addMarketCalls(HandlerTable& table);

// The recruit fee of a candidate of `kind` ("actor", "director", "scenarist", "searcher"), as
// the client shows it.
long long recruitFee(const nlohmann::json& candidate, const std::string& kind);

}  // namespace standin
