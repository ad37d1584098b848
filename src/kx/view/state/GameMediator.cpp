#include "kx/view/state/GameMediator.h"

#include "kx/base/StateBase.h"

GameMediator::GameMediator() : Mediator(NAME, std::make_shared<StateBase>()) {}
