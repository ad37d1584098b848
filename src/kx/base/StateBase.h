#pragma once
// The container view of one game state (sign-in, loading, game). The root mediator inserts
// it below the screen layer and destroys it when the state is replaced.

#include <memory>

#include "runtime/display/Sprite.h"

class StateBase : public rt::Sprite {
 public:
  // Runs once the view is in place, before its mediator builds on it.
  virtual void init() {}
  // Takes the view out of its parent and lets go of everything it holds.
  virtual void destory();
};

using StateBasePtr = std::shared_ptr<StateBase>;
