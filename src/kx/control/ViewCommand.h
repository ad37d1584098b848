#pragma once
// Registers the root mediator with the application object as its view.

#include "runtime/mvc/SimpleCommand.h"

class ViewCommand : public rt::SimpleCommand {
 public:
  void execute(const rt::Notification& note) override;
};
