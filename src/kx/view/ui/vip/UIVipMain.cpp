/*
 * Shows the VIP benefit pictures in pages, one set for each tab, and claims the awards. A tab's
 * number picks the pictures and also decides which award receive asks for. The award button
 * follows the flags in UserProxy, and is checked again after a tab change and after a reply.
 */
#include "kx/view/ui/vip/UIVipMain.h"

#include <iterator>
#include <string>

#include "kx/base/API.h"
#include "kx/base/KXFacade.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/UserProxy.h"
#include "kx/util/AppUtil.h"
#include "runtime/mvc/Facade.h"

UIVipMain::UIVipMain() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIVipMain::bindTable() const {
  static const BindTable table = Binds<UIVipMain>(UIBase::baseTable())
                                     .KX_BIND(itemsType)
                                     .KX_BIND(itemsLine)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtPage)
                                     .KX_BIND(itemsButton1)
                                     .KX_BIND(btnPay);
  return table;
}

// Tab numbers start at 1; a number without pictures gives an empty list, and so no rows to show.
std::vector<int> UIVipMain::picturesOf(int tab) {
  if (tab == 1) return {1, 2};
  if (tab == 2) return {3, 4, 5};
  return {};
}

bool UIVipMain::canReceive(const UserProxy& u) {
  const int vip = u.playerVO.vip;
  if (vip <= 0) return false;
  const int levelTaken[] = {u.vip1Con, u.vip2Con, u.vip3Con, u.vip4Con, u.vip5Con, u.vip6Con, u.vip7Con, u.vip8Con};
  // Level 3 reads vip3Con, at index 2. The size test comes first so that a level above 8 never
  // indexes past the flags; such a level counts as not yet taken.
  const bool levelLeft = vip > static_cast<int>(std::size(levelTaken)) || levelTaken[vip - 1] != 1;
  // One award left is enough, whether for the level or for the day.
  return levelLeft || u.everyDayCon != 1;
}

void UIVipMain::loadRhand() {
  UIBase::loadRhand();
  // A plain pointer that does not keep the proxy alive; it holds only as long as the proxy does.
  if (AppUtil::facade) userProxy = AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME).get();
  for (std::size_t i = 0; i < itemsType.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    itemsType[i]->setData(rt::Value(n));
    itemsType[i]->setText(getLang("tab_" + std::to_string(n)));
  }
  itemsButton1->setText(getLang("itemsButton1"));
  // Comes after the loop because choosing the first tab reads the number stored in it.
  update();
  itemsButton1->setVisible(false);
}

void UIVipMain::update() {
  if (!loaded()) return;
  if (!itemsType.empty()) itemsTypeHandler(*itemsType[0]);
  setButtonState();
}

void UIVipMain::itemsTypeHandler(UIButton& tab) {
  for (const auto& t : itemsType) t->setSelected(t.get() == &tab);
  // Each frame of a tab has its own label field, so a tab that turns is labelled again.
  for (std::size_t i = 0; i < itemsType.size(); ++i) itemsType[i]->setText(getLang("tab_" + std::to_string(i + 1)));
  chooseTab(tab.data().value().toInt());
}

void UIVipMain::chooseTab(int type) {
  selectedType = type;
  setButtonState();
  *pictures_ = picturesOf(type);
  // The shared list is refilled in place and then gets a new pager, so paging does not carry over
  // from the former tab.
  pageUtil_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(pictures_));
}

// Without a user the button is off.
void UIVipMain::setButtonState() { itemsButton1->setEnable(userProxy && canReceive(*userProxy)); }

void UIVipMain::receive() {
  if (!userProxy || !AppUtil::AMF) return;
  // The reply may come after the screen is gone; done then touches nothing.
  std::weak_ptr<int> alive = alive_;
  auto done = [this, alive](const rt::Value&) {
    if (!alive.expired()) setButtonState();
  };
  // Tab 1 claims the award of the player's current VIP level; any other tab claims the daily one,
  // which needs no argument.
  if (selectedType == 1)
    AppUtil::AMF->open(RECEIVE_LEVEL_AWARD, {rt::Value(userProxy->playerVO.vip)}, done);
  else
    AppUtil::AMF->open(RECEIVE_EVERYDAY, {}, done);
}

void UIVipMain::pay() {
  if (AppUtil::api) AppUtil::api->showPay();
}
