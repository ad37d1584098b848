/*
 * Sends the new sign-in mediator as the body of a state change notification.
 */
#include "kx/control/ExitLoginForTovrelCommand.h"

#include "kx/proxy/type/Notis.h"
#include "kx/view/state/login/LoginForTovrelMediator.h"

void ExitLoginForTovrelCommand::execute(const rt::Notification&) {
  sendNotification(Notis::STATE_CHANGE, std::make_shared<LoginForTovrelMediator>());
}
