/*
 * Resets the player model before notifying, and still notifies when no model is registered.
 */
#include "kx/control/ExitLoginCommand.h"

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "runtime/mvc/Facade.h"

void ExitLoginCommand::execute(const rt::Notification&) {
  if (auto user = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME)) user->reset();
  sendNotification(Notis::UPDATE_USER_INFO);
}
