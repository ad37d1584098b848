#pragma once
// A command made of sub-commands: initializeMacroCommand runs at creation (add the
// sub-commands there), then execute runs each sub-command in the order added, each with the
// same notification. Sub-commands are made by the facade, so macro commands can nest.

#include <vector>

#include "runtime/mvc/SimpleCommand.h"

namespace rt {

class MacroCommand : public SimpleCommand {
 public:
  void execute(const Notification& note) final;

 protected:
  virtual void initializeMacroCommand() {}
  void addSubCommand(CommandFactory factory) { subCommands_.push_back(std::move(factory)); }
  template <class C>
  void addSubCommand() {
    addSubCommand(commandFactory<C>());
  }

 private:
  void onCreate() final { initializeMacroCommand(); }
  std::vector<CommandFactory> subCommands_;
};

}  // namespace rt
