#pragma once
// The game state, in its first form: an empty state view, so that the start-of-game lists
// have a state to switch to. The office with its top bar and layers replaces this.

#include "runtime/mvc/Mediator.h"

class GameMediator : public rt::Mediator {
 public:
  static constexpr const char* NAME = "GameMediator";
  GameMediator();
};
