#pragma once
// The generic return to sign-in: resets the player model and tells the screens. The edition
// maps its own command over it.

#include "runtime/mvc/SimpleCommand.h"

class ExitLoginCommand : public rt::SimpleCommand {
 public:
  void execute(const rt::Notification& note) override;
};
