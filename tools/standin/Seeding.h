#pragma once
// What tests arrange in the stand-in's state, and read back: a player's lists and records by
// their start-of-game keys, and the common world by its parts. A seed is checked whole before
// anything changes; a bad one throws std::invalid_argument saying what is wrong.

#include <nlohmann/json.hpp>

#include "standin/World.h"

namespace standin {

// Keys: "player" (fields of the company and account record, merged), "player_op" (the month's
// counters, {"update_op": {"2": 1}} or {"2": 1}, merged), "server_start", and any list of the
// start-of-game call ("actor_list" ... "quest_list"), which replaces that list. A list holds
// record objects (one object counts as a list of one); each is completed with the defaults of
// its kind and its table row, and given a serial unless it names one.
void seedPlayer(World& world, Player& player, const nlohmann::json& data);

// Keys: "companies", "market", "malls", "cinemas", "rankings", "server_start"; each given part
// replaces the world's. New companies re-rank the world unless rankings come with them; market
// candidates are completed like the player's staff. "rivals" replaces the companies with many
// made ones (rivalCompanies, RankCalls.h).
void seedWorld(World& world, const nlohmann::json& data);

// The player in the shape seedPlayer takes.
nlohmann::json playerState(const World& world, const Player& player);

}  // namespace standin
