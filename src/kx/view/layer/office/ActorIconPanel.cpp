/*
 * Pages the user's actors through a row of head items. The view brings the drag list, registration
 * brings the user proxy, and showActors needs both; each notification listened for simply hands
 * the list over again.
 */
#include "kx/view/layer/office/ActorIconPanel.h"

#include "kx/base/ui/ScreenClass.h"
#include "kx/control/UpdateUserCommand.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "runtime/mvc/Facade.h"

void ActorIconPanel::setViewComponent(rt::Any view) {
  // The drag list works on the items of the old view, so it goes before the base class takes the
  // new one.
  dragPage.reset();
  UIBaseControl::setViewComponent(std::move(view));
  if (!content()) return;
  setFileName("ui");
  dragPage = std::make_unique<DragPageUtil>(*this, itemsActorIcon);
  showActors();
}

void ActorIconPanel::onRegister() {
  if (rt::Facade* f = facade()) userProxy = f->retrieveProxyAs<UserProxy>(UserProxy::NAME);
}

void ActorIconPanel::onRemove() {
  dragPage.reset();
  userProxy.reset();
  UIBaseControl::onRemove();
}

std::vector<std::string> ActorIconPanel::listNotificationInterests() const {
  return {UpdateUserCommand::UPDATE_ACTOR_LIST, UPDATE_ACTOR_ICON};
}

// Both notifications lead to the same full refresh, so neither name nor body is looked at.
void ActorIconPanel::handleNotification(const rt::Notification&) { showActors(); }

void ActorIconPanel::showActors() {
  if (!dragPage || !userProxy) return;
  // The model's own list, kept alive with the model: the strip pages it as it is now.
  dragPage->update(DataList(std::shared_ptr<VOList<ActorVO>>(userProxy, &userProxy->actorList)));
}

void ActorIconPanel::itemsActorIconHandler(ActorIconItem& item) {
  auto actor = item.data().get<ActorVO>();
  // An item without an actor opens nothing.
  if (!actor) return;
  // MsgLayerMediator answers this, taking the last argument as the screen's name.
  AppUtil::send(Notis::UI_SHOW, ScreenClass::named(rt::Any(actor)), "UICheckActorDetailed");
}

const BindTable& ActorIconPanel::bindTable() const {
  static const BindTable table = Binds<ActorIconPanel>()
                                     .KX_BIND(itemsActorIcon)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .drag("dragPage", &ActorIconPanel::dragPage);
  return table;
}
