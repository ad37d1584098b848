#pragma once
// Renews an expired sign-in with the stored session, reloads the player's record into the one
// player model and refreshes what follows from it. Several expired replies in a row start one
// renewal: later requests are ignored while one runs.

#include <memory>

#include "runtime/mvc/SimpleCommand.h"

class AMFOper;

class LoginAginCommand : public rt::SimpleCommand {
 public:
  void execute(const rt::Notification& note) override;

  // A renewal is on its way (one of its two calls has not ended).
  static bool running();

 private:
  static std::weak_ptr<AMFOper> current_;
};
