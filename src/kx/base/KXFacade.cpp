/*
 * Binds the start-up command to INIT_GAME on construction, before startup() can send it.
 */
#include "kx/base/KXFacade.h"

#include "kx/control/StartupCommand.h"
#include "kx/proxy/type/Notis.h"

KXFacade::KXFacade() { registerCommand<StartupCommand>(Notis::INIT_GAME); }

void KXFacade::startup(rt::Any root) { sendNotification(Notis::INIT_GAME, std::move(root)); }
