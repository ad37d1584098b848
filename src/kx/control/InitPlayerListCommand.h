#pragma once
// Loads every list of the player model from the start-of-game reply, then either switches to
// the game state (body true) or tells the screens that the player was reloaded. When the call
// fails on the way into the game, the player goes back to the sign-in.

#include "runtime/core/Value.h"
#include "runtime/mvc/SimpleCommand.h"

class UserProxy;

class InitPlayerListCommand : public rt::SimpleCommand {
 public:
  static constexpr const char* NAME = "InitPlayerListCommand";

  void execute(const rt::Notification& note) override;

  // Replaces the model's lists by those of the reply's data, in the reply's fixed order.
  static void fill(UserProxy& user, const rt::Value& data);
};
