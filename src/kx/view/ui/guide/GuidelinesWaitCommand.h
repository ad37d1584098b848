#pragma once
// Mapped by the guide to the notification a step awaits after its press (the countdown
// panel's rebuild): runs once, then hands the next screen to the guide.

#include "runtime/mvc/SimpleCommand.h"

class GuidelinesWaitCommand : public rt::SimpleCommand {
 public:
  void execute(const rt::Notification& note) override;
};
