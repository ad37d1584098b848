/*
 * Drives a department panel with numbered buttons, status lines in the top menu and a secretary's
 * tip that retires after two refreshes per player. Both update and the notifications named by
 * refreshInterests lead to refresh, which sends the status and then decides on the tip. The office
 * layer's notification hides the panel instead.
 */
#include "kx/view/ui/UIDepartmentHub.h"

#include <algorithm>

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/view/layer/office/TopMediator.h"
#include "runtime/io/LocalStorage.h"
#include "runtime/mvc/Facade.h"

UIDepartmentHub::UIDepartmentHub(std::string fileName, std::string name, std::string counterKey, std::string tip)
    : UIBase(std::move(fileName), std::move(name)), counterKey_(std::move(counterKey)), tip_(std::move(tip)) {}

const BindTable& UIDepartmentHub::bindTable() const {
  static const BindTable table = Binds<UIDepartmentHub>(UIBase::baseTable()).KX_BIND(itemsButton).KX_BIND(secretary);
  return table;
}

std::vector<std::string> UIDepartmentHub::listNotificationInterests() const {
  std::vector<std::string> names = {Notis::GAME_HOME_OFFICE_LAYER};
  for (auto& n : refreshInterests()) names.push_back(std::move(n));
  return names;
}

void UIDepartmentHub::handleNotification(const rt::Notification& note) {
  if (note.getName() == Notis::GAME_HOME_OFFICE_LAYER) {
    AppUtil::send(Notis::UI_HIDE, rt::Value(getMediatorName()));
    return;
  }
  const auto names = refreshInterests();
  if (std::find(names.begin(), names.end(), note.getName()) != names.end()) refresh();
}

void UIDepartmentHub::loadRhand() {
  UIBase::loadRhand();
  // Buttons are numbered from 1: the first carries 1, and itemsButtonHandler passes that number on
  // to buttonHandler.
  for (std::size_t i = 0; i < itemsButton.size(); ++i)
    itemsButton[i]->setData(rt::Any(rt::Value(static_cast<int>(i) + 1)));
  secretary->setVisible(false);
}

void UIDepartmentHub::update() { refresh(); }

void UIDepartmentHub::hide() { AppUtil::send(Notis::OFFICE_RESET_BD); }

void UIDepartmentHub::itemsButtonHandler(UIButton& button) { buttonHandler(button.data().value().toInt()); }

std::shared_ptr<UserProxy> UIDepartmentHub::user() const {
  auto* f = facade();
  return f ? f->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
}

std::string UIDepartmentHub::statusText() const {
  std::string text;
  for (const auto& line : statusLines()) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

// Each player has a separate count: the key "hub" and player 42 give "hub42". Without a user proxy
// the suffix is 0.
std::string UIDepartmentHub::counterName() const {
  auto u = user();
  return counterKey_ + std::to_string(u ? u->playerVO.player_id : 0);
}

int UIDepartmentHub::counter() const {
  return AppUtil::storage ? static_cast<int>(AppUtil::storage->getInt(counterName(), 0)) : 0;
}

void UIDepartmentHub::refresh() {
  // Sent ahead of the early return below, so the status stays current after the tip has retired.
  AppUtil::send(TopMediator::SHOWDATA_MENU, rt::Value::array({rt::Value(statusText())}));
  const int seen = counter();
  // Counts 0 and 1 show the tip and store 1 and 2; from 2 on it stays hidden. Without a storage
  // the count reads 0, so the tip shows at every refresh.
  if (seen >= 2) {
    secretary->setVisible(false);
    return;
  }
  secretary->setVisible(true);
  secretary->setText(AppUtil::getLang(tip_));
  if (AppUtil::storage) AppUtil::storage->setInt(counterName(), seen + 1);
}
