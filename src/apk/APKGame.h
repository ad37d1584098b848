#pragma once
// The Android edition's application object: installs its platform adapter, runs the update
// check, maps the channel's return to sign-in and shows the sign-in state.

#include "kx/BaseGame.h"

class APKGame : public BaseGame {
 public:
  using BaseGame::BaseGame;
  void start() override;
};
