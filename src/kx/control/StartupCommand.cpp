#include "kx/control/StartupCommand.h"

#include "kx/control/ExitLoginCommand.h"
#include "kx/control/FinishWorkCommand.h"
#include "kx/control/InitPlayerListCommand.h"
#include "kx/control/LoginAginCommand.h"
#include "kx/control/ProxyCommand.h"
#include "kx/control/UpdateUserCommand.h"
#include "kx/control/ViewCommand.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "runtime/io/LocalStorage.h"
#include "runtime/mvc/Facade.h"

bool StartupCommand::reviewsDue = false;

void StartupCommand::initializeMacroCommand() {
  addSubCommand<ViewCommand>();
  addSubCommand<ProxyCommand>();

  // The order of first mappings is the order in which these observers hear their names.
  facade()->registerCommand<ExitLoginCommand>(Notis::EXIT_LOGIN);
  facade()->registerCommand<UpdateUserCommand>(Notis::AMF_CMD_UPDATE);
  facade()->registerCommand<InitPlayerListCommand>(InitPlayerListCommand::NAME);
  facade()->registerCommand<LoginAginCommand>(Notis::LOGIN_AGIN);
  facade()->registerCommand<FinishWorkCommand>(FinishWorkCommand::NAME);

  // Counted at every start, whatever happens afterwards. Decided here, shown once the
  // sign-in state and the screen layer are up.
  int count = 1;
  bool hadReviews = false;
  if (rt::LocalStorage* s = AppUtil::storage.get()) {
    count = static_cast<int>(s->getInt(START_COUNT)) + 1;
    s->setInt(START_COUNT, count);
    hadReviews = s->getBool(HAD_REVIEWS);
  }
  reviewsDue = count >= REVIEWS_FROM_START && !hadReviews;
}
