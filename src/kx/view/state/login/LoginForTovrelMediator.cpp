#include "kx/view/state/login/LoginForTovrelMediator.h"

#include "kx/base/StateBase.h"

LoginForTovrelMediator::LoginForTovrelMediator() : Mediator(NAME, std::make_shared<StateBase>()) {}
