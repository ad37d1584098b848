#pragma once
// The channel's return to sign-in: a fresh sign-in state replaces the current one. The player
// model is kept.

#include "runtime/mvc/SimpleCommand.h"

class ExitLoginForTovrelCommand : public rt::SimpleCommand {
 public:
  void execute(const rt::Notification& note) override;
};
