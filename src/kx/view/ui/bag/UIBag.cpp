/*
 * Sorts the player's item stacks under one tab per item type and pages through the chosen one.
 * Loading, an update and an item list notification go to the first tab, while UPDATA_BUG goes to
 * the tab of the type it names. Both ways lead through pressTab to itemsTypeHandler, which filters
 * the user's list into `shown_` and sets a pager on it.
 */
#include "kx/view/ui/bag/UIBag.h"

#include "kx/control/UpdateUserCommand.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/util/ItemsUtil.h"
#include "runtime/mvc/Facade.h"

UIBag::UIBag() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIBag::bindTable() const {
  static const BindTable table = Binds<UIBag>(UIBase::baseTable())
                                     .KX_BIND(itemsType)
                                     .KX_BIND(itemsLine)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtPage)
                                     .KX_BIND(btnTidy)
                                     .KX_BIND(btnOK);
  return table;
}

std::vector<std::string> UIBag::listNotificationInterests() const {
  return {UPDATA_BUG, UpdateUserCommand::UIDATE_ITEM_LIST};
}

void UIBag::handleNotification(const rt::Notification& note) {
  if (note.getName() == UpdateUserCommand::UIDATE_ITEM_LIST) {
    pressTab(0);
    return;
  }
  // A type without a tab leaves the bag as it is.
  const int type = note.getBody().value().toInt();
  // Types count from 1 and tabs from 0, so type 3 presses tab index 2. The test for 1 comes first,
  // so a negative type never reaches the unsigned cast.
  if (type >= 1 && static_cast<std::size_t>(type) <= itemsType.size()) pressTab(static_cast<std::size_t>(type) - 1);
}

void UIBag::loadRhand() {
  UIBase::loadRhand();
  for (std::size_t i = 0; i < itemsType.size(); ++i) {
    // itemsTypeHandler reads the type back from the tab, so it has to be set before the first
    // pressTab below.
    itemsType[i]->setData(rt::Value(static_cast<int>(i) + 1));
    itemsType[i]->setText(getLang("tab_" + std::to_string(i + 1)));
  }
  btnTidy->setText(getLang("btnTidy"));
  btnTidy->setEnable(false);
  btnOK->setText(getLang("btnOK"));
  pressTab(0);
}

void UIBag::update() { pressTab(0); }

void UIBag::pressTab(std::size_t index) {
  // A tab asked for before loading is not remembered.
  if (!loaded() || index >= itemsType.size()) return;
  itemsType[index]->setSelected(true);
  itemsTypeHandler(*itemsType[index]);
}

void UIBag::itemsTypeHandler(UIButton& tab) {
  for (const auto& t : itemsType) t->setSelected(t.get() == &tab);
  // Each frame of a tab has its own label field, so a tab that turns is labelled again.
  for (std::size_t i = 0; i < itemsType.size(); ++i) itemsType[i]->setText(getLang("tab_" + std::to_string(i + 1)));
  auto u = facade() ? facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
  *shown_ = u ? listed(u->itemList, tab.data().value().toInt()) : VOList<ItemVO>();
  // `shown_` keeps its list object and only the contents change, so a holder of shown() sees the
  // new tab's stacks.
  pager_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(shown_));
}

// The result shares the player's own records, so a row works on the real stack. Quantities 3, 0
// and 2 of one type list the first and the third.
VOList<ItemVO> UIBag::listed(const VOList<ItemVO>& items, int type) {
  VOList<ItemVO> out;
  for (const auto& s : items) {
    if (!s || s->quantity <= 0) continue;
    const ItemDB* row = ItemsUtil::getItems(*s);
    if (row && row->item_type == type) out.push_back(s);
  }
  return out;
}
