#pragma once
// The application's facade: its controller set-up maps the start of the game.

#include "runtime/mvc/Facade.h"

class KXFacade : public rt::Facade {
 public:
  KXFacade();
  // Sends INIT_GAME with the root view, which runs the whole start-up.
  void startup(rt::Any root);
};
