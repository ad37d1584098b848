/*
 * Starts the game on a facade that must already exist: the device-backed API is stored before its
 * update check, and the logout command registered before the login state opens.
 */
#include "apk/APKGame.h"

#include "apk/APKPay.h"
#include "kx/base/KXFacade.h"
#include "kx/control/ExitLoginForTovrelCommand.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/view/state/login/LoginForTovrelMediator.h"

void APKGame::start() {
  AppUtil::api = std::make_shared<APKPay>(device().openUrl, device().quit);
  AppUtil::api->checkUpdate();
  AppUtil::facade->registerCommand<ExitLoginForTovrelCommand>(Notis::EXIT_LOGIN);
  AppUtil::send(Notis::STATE_CHANGE, std::make_shared<LoginForTovrelMediator>());
}
