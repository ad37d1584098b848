/*
 * Adapts the shared department hub to the president's office, with its own captions, status lines
 * and two buttons. It also asks the hub to listen for user updates, but lets them through only
 * while the screen is showing. The shown_ flag carries that state: update() raises it and hide()
 * lowers it, each before the base class does its part.
 */
#include "kx/view/ui/president/UIPreMain.h"

#include "kx/base/ui/ScreenClass.h"
#include "kx/control/UpdateUserCommand.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/DepartmentUtil.h"
#include "kx/proxy/util/NewsUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/view/ui/president/UIPresidentMain.h"

UIPreMain::UIPreMain() : UIDepartmentHub(FILE_NAME, NAME, COUNTER_KEY, "@ui.open_president") {}

void UIPreMain::loadRhand() {
  UIDepartmentHub::loadRhand();
  for (std::size_t i = 0; i < itemsButton.size(); ++i) itemsButton[i]->setText(getLang("btn" + std::to_string(i + 1)));
}

std::vector<std::string> UIPreMain::refreshInterests() const { return {UpdateUserCommand::UPDATE_USRE_INFO}; }

void UIPreMain::handleNotification(const rt::Notification& note) {
  // A hidden hub shows the company's figures afresh at its next showing anyway.
  if (note.getName() == UpdateUserCommand::UPDATE_USRE_INFO && !shown_) return;
  // Other notifications reach the base class even while hidden; only the user update is dropped.
  UIDepartmentHub::handleNotification(note);
}

void UIPreMain::update() {
  shown_ = true;
  UIDepartmentHub::update();
}

void UIPreMain::hide() {
  shown_ = false;
  UIDepartmentHub::hide();
}

std::vector<std::string> UIPreMain::statusLines() const {
  auto u = user();
  // Without a user proxy only the title line is returned, as the level and prestige need its
  // player record.
  if (!u) return {getLang("txtdp")};
  return {getLang("txtdp"), getLang("txtLevel", {DepartmentUtil::presidentLevel(u->playerVO)}),
          getLang("txtPrestige", {u->playerVO.prestige})};
}

void UIPreMain::buttonHandler(int number) {
  if (number == 1) {
    AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UIPresidentMain>(), UIPresidentMain::NAME);
  } else if (number == 2) {
    if (NewsUtil::getStartGameDay() == 1)
      AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(AppUtil::getLang("@ui.rank_tip")));
    else
      AppUtil::send(Notis::UI_SHOW, ScreenClass::named(rt::Any()), RANK);
  }
}
