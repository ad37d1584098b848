#pragma once
// The game state's view: the office layers and the top bar go into it.

#include "kx/base/StateBase.h"

class GameState : public StateBase {};
