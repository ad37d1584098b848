/*
 * Wraps the notification's body in a new MainMediator and registers it with the facade.
 */
#include "kx/control/ViewCommand.h"

#include "kx/view/MainMediator.h"
#include "runtime/mvc/Facade.h"

void ViewCommand::execute(const rt::Notification& note) {
  facade()->registerMediator(std::make_shared<MainMediator>(note.getBody()));
}
