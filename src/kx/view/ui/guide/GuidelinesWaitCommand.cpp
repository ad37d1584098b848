/*
 * Ends the guide's wait when the awaited notification arrives.
 */
#include "kx/view/ui/guide/GuidelinesWaitCommand.h"

#include "kx/view/ui/guide/UIGuidelines.h"
#include "runtime/mvc/Facade.h"

void GuidelinesWaitCommand::execute(const rt::Notification& note) {
  rt::Facade* f = facade();
  if (!f) return;
  // Unmapped first, so a repeat of the notification cannot end a later wait.
  f->removeCommand(note.getName());
  if (auto guide = std::dynamic_pointer_cast<UIGuidelines>(f->retrieveMediator(UIGuidelines::NAME))) guide->waitEnded();
}
