#pragma once
// Quest progress as the game server counts it: an action of the player advances every running
// quest whose goal is that kind of action, and the changed quests travel in the reply's update
// block under "update_quset"; a quest that has just reached its need also goes under
// "update_quest", the server's word that it is complete, which the client submits.

#include "runtime/core/Value.h"
#include "standin/World.h"

namespace standin {

// The kinds of goal, as the quest table's `condition_type` numbers them.
enum class Goal {
  Search = 1,         // a talent search finished
  HireActor = 2,      // an actor recruited at the market
  HireDirector = 3,   // a director recruited at the market
  HireScenarist = 4,  // a scenarist recruited at the market
  ReleaseFilm = 5,    // a film released
  BurnCd = 6,         // a batch of ordinary CDs burnt
  SellCd = 7,         // CDs placed on a mall's shelf
  HireScout = 8,      // a scout recruited at the market
  PartTimeWork = 9,   // a part-time job finished
  ShowFilm = 10,      // a film shown in a cinema
  Prestige = 11,      // the company's prestige reaching the need (set, not counted)
  BurnHdCd = 12,      // a batch of HD CDs burnt
  SignEpic = 13,      // an epic actor signed
};

// Adds `amount` to the progress of every running quest (status 1) with goal `goal`, never past
// its need, and adds each quest that changed to `cmd`. For `Goal::Prestige` the progress is set
// to `amount` (the company's prestige), capped the same way.
void advanceQuests(World& world, Player& player, rt::Value& cmd, Goal goal, int amount = 1);

}  // namespace standin
