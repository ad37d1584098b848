#pragma once
// Start-up: wires the game's commands, counts the application's starts and decides on the
// review invitation, then registers the root mediator (ViewCommand).

#include "runtime/mvc/MacroCommand.h"

class StartupCommand : public rt::MacroCommand {
 public:
  static constexpr const char* START_COUNT = "start_count";
  static constexpr const char* HAD_REVIEWS = "had_reviews";
  // Starts from which the invitation to write a review is shown until it is accepted.
  static constexpr int REVIEWS_FROM_START = 3;

  // Whether this run shows the invitation; decided during start-up, shown by the edition's
  // start once the sign-in state is up.
  static bool reviewsDue;

 protected:
  void initializeMacroCommand() override;
};
