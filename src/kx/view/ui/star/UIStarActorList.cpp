/*
 * Pages the user model's actors and hands each row the book the screen was opened with. Both
 * update() and the actor list notification lead to list(), which sets the rows up afresh.
 */
#include "kx/view/ui/star/UIStarActorList.h"

#include "kx/control/UpdateUserCommand.h"
#include "kx/proxy/UserProxy.h"
#include "runtime/mvc/Facade.h"

UIStarActorList::UIStarActorList() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIStarActorList::bindTable() const {
  static const BindTable table =
      Binds<UIStarActorList>(UIBase::baseTable()).KX_BIND(itemsLine).KX_BIND(btnUp).KX_BIND(btnDown).KX_BIND(txtPage);
  return table;
}

std::vector<std::string> UIStarActorList::listNotificationInterests() const {
  return {UpdateUserCommand::UPDATE_ACTOR_LIST};
}

void UIStarActorList::handleNotification(const rt::Notification&) { list(); }

void UIStarActorList::setData(rt::Any value) {
  // Null when the data is not an item, which puts the rows in their normal mode.
  book_ = value.get<ItemVO>();
  UIBase::setData(std::move(value));
}

void UIStarActorList::update() { list(); }

void UIStarActorList::list() {
  if (!loaded()) return;
  std::shared_ptr<UserProxy> u = facade() ? facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
  // Rows choose their buttons in setData(), so they need the book before the new pager gives them
  // actors. A null book is passed on too, clearing one from an earlier opening.
  for (const auto& row : itemsLine) row->setBook(book_);
  // The model's own list, kept alive with the model.
  DataList actors =
      u ? DataList(std::shared_ptr<VOList<ActorVO>>(u, &u->actorList)) : DataList(std::make_shared<VOList<ActorVO>>());
  pager_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, std::move(actors));
}
