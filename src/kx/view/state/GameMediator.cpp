/*
 * Registers the top bar on entry, shows one layer at a time on request, and takes down the bar and
 * layers on exit. The requests come from the arrows of TopMediator. Either layer may still be
 * null, so each use checks first.
 */
#include "kx/view/state/GameMediator.h"

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/view/layer/office/TopMediator.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/mvc/Facade.h"

GameMediator::GameMediator() : rt::Mediator(NAME, std::make_shared<GameState>()) {}

std::vector<std::string> GameMediator::listNotificationInterests() const {
  return {Notis::GAME_HOME_OFFICE_LAYER, Notis::GAME_HOME_PRESIDENT_LAYER};
}

void GameMediator::onRegister() {
  userProxy = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  top = std::make_shared<TopMediator>(view());
  facade()->registerMediator(top);
  sendNotification(Notis::INIT_GUIDELINES);
}

void GameMediator::onRemove() {
  // The department floor first, then the office, then the top bar.
  for (auto* m : {&officePresident, &office, &top}) {
    if (!*m) continue;
    const std::string& name = (*m)->getMediatorName();
    // Removal goes by name, so the registered mediator is compared first; another one registered
    // under the same name stays.
    if (facade()->retrieveMediator(name) == *m) facade()->removeMediator(name);
    m->reset();
  }
}

void GameMediator::handleNotification(const rt::Notification& note) {
  if (note.getName() == Notis::GAME_HOME_OFFICE_LAYER) {
    showLayer(office);
  } else if (note.getName() == Notis::GAME_HOME_PRESIDENT_LAYER) {
    showLayer(officePresident);
  }
}

void GameMediator::showLayer(const std::shared_ptr<rt::Mediator>& shown) {
  // Both layers are hidden before one is shown, so they never overlap; if the requested layer is
  // null, both stay hidden.
  for (const auto& layer : {office, officePresident}) {
    if (!layer) continue;
    if (auto v = layer->getViewComponent().get<rt::DisplayObject>()) v->setVisible(false);
  }
  if (!shown) return;
  if (auto v = shown->getViewComponent().get<rt::DisplayObject>()) v->setVisible(true);
}
