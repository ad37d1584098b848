/*
 * The list of ended searches is rebuilt from the player model by rebuild(), which update() and the
 * notifications call. It refills the shared list and puts a new pager on it.
 */
#include "kx/view/ui/seach/UISeachActor.h"

#include "kx/control/UpdateUserCommand.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/util/ModelClock.h"
#include "kx/view/ui/seach/SearchRules.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/mvc/Facade.h"

UISeachActor::UISeachActor() : UIBase(FILE_NAME, NAME) {}

const BindTable& UISeachActor::bindTable() const {
  static const BindTable table =
      Binds<UISeachActor>(UIBase::baseTable()).KX_BIND(itemsList).KX_BIND(btnUp).KX_BIND(btnDown).KX_BIND(txtPage);
  return table;
}

void UISeachActor::loadRhand() {
  UIBase::loadRhand();
  btnClose3->setText(getLang("clear"));
}

std::vector<std::string> UISeachActor::listNotificationInterests() const {
  return {UPDATE, UpdateUserCommand::UPDATE_SEARCH_LIST};
}

void UISeachActor::handleNotification(const rt::Notification& note) {
  // UPDATE rebuilds even off stage, while a change of the search list does so only when the panel
  // is on display; otherwise the next update() catches up.
  if (note.getName() == UPDATE || onStage()) rebuild();
}

bool UISeachActor::onStage() const {
  auto view = content();
  return view && view->parent() && view->visible();
}

void UISeachActor::update() { rebuild(); }

void UISeachActor::rebuild() {
  if (!loaded()) return;
  auto u = facade() ? facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
  const std::int64_t ms = ModelClock::serverMs();
  // Rounds down for negative times too, where plain division would round towards zero: 1999 ms
  // gives 1, and -1 ms gives -1 and not 0.
  const std::int64_t now = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
  *shown_ = u ? SearchRules::results(u->searchList, now) : VOList<SearchVO>{};
  // Created after shown_ is refilled, so the pager starts from the new results.
  pageUtil_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsList, DataList(shown_));
}
