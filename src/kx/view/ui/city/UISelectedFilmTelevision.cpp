/*
 * Gathers the user's actors of normal status into a paged list and closes itself when one is
 * chosen. A row announces the choice by notification, which the set-up screen also listens for, so
 * the two never call each other directly.
 */
#include "kx/view/ui/city/UISelectedFilmTelevision.h"

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/ActorStatus.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/ActorUtil.h"
#include "kx/proxy/vo/WorkDB.h"
#include "kx/util/AppUtil.h"
#include "kx/view/ui/city/UIStartWorkSet.h"
#include "runtime/mvc/Facade.h"

UISelectedFilmTelevision::UISelectedFilmTelevision() : UIBase(FILE_NAME, NAME) {}

const BindTable& UISelectedFilmTelevision::bindTable() const {
  static const BindTable table = Binds<UISelectedFilmTelevision>(UIBase::baseTable())
                                     .KX_BIND(image)
                                     .KX_BIND(itemsLine)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtPage);
  return table;
}

std::vector<std::string> UISelectedFilmTelevision::listNotificationInterests() const {
  return {UIStartWorkSet::SELECTED_ITEM};
}

// The chosen actor in the note is not needed here; its arrival alone closes the picker.
void UISelectedFilmTelevision::handleNotification(const rt::Notification&) {
  AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
}

void UISelectedFilmTelevision::update() {
  if (!loaded()) return;
  auto user = facade() ? facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
  shown_->clear();
  if (user)
    for (const auto& a : user->actorList)
      if (a && ActorUtil::getStatus(*a) == ActorStatus::NORMAL) shown_->push_back(a);
  auto work = data().get<WorkDB>();
  // Has to come before the pager is built, because a row reads awardType while its data is set.
  // Without a job it is 0, which leaves the figures blank.
  for (const auto& row : itemsLine) row->awardType = work ? work->award_type : 0;
  pageUtil_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(shown_));
}
