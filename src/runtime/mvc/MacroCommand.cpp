/*
 * Runs a macro command's parts one by one, making each only after the previous has finished.
 */
#include "runtime/mvc/MacroCommand.h"

#include "runtime/mvc/Facade.h"

namespace rt {

void MacroCommand::execute(const Notification& note) {
  for (const CommandFactory& factory : subCommands_) {
    if (!facade()) return;
    if (auto cmd = facade()->makeCommand(factory)) cmd->execute(note);
  }
}

}  // namespace rt
