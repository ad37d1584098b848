/*
 * Fills the store screen from the item table. A chosen tab or a search yields a list of items,
 * which list() moves into the shared vector before building a pager over the rows. Pressing a tab
 * also refills the offer slots, while a search leaves them and the selected tab as they are.
 * Loading, each showing and the UPDATE notification go through pressTab, so they select and list
 * in the same way.
 */
#include "kx/view/ui/store/UIStoreMain.h"

#include "kx/base/API.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/util/ModelTables.h"
#include "kx/util/AppUtil.h"
#include "kx/view/ui/store/StoreRules.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/mvc/Facade.h"

UIStoreMain::UIStoreMain() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIStoreMain::bindTable() const {
  static const BindTable table = Binds<UIStoreMain>(UIBase::baseTable())
                                     .KX_BIND(txtGold)
                                     .KX_BIND(btnPay)
                                     .KX_BIND(itemsType)
                                     .KX_BIND(txtInput)
                                     .KX_BIND(btnSeach)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtPage)
                                     .KX_BIND(itemsLine)
                                     .KX_BIND(itemsSale);
  return table;
}

std::vector<std::string> UIStoreMain::listNotificationInterests() const { return {UPDATE}; }

void UIStoreMain::handleNotification(const rt::Notification& note) {
  // Items of a type without a tab (talent books) leave the store as it is.
  const int type = note.getBody().value().toInt();
  // Types count from 1 and tabs from 0, so type 3 presses index 2. The lower bound is tested
  // before the cast, which would turn a negative type into a huge index.
  if (type >= 1 && static_cast<std::size_t>(type) <= itemsType.size()) pressTab(static_cast<std::size_t>(type) - 1);
}

void UIStoreMain::loadRhand() {
  UIBase::loadRhand();
  for (std::size_t i = 0; i < itemsType.size(); ++i) {
    // The tab carries its type as data, and itemsTypeHandler reads it back to choose the shelf, so
    // this must be set before the first pressTab below.
    itemsType[i]->setData(rt::Value(static_cast<int>(i) + 1));
    itemsType[i]->setText(getLang("tab_" + std::to_string(i + 1)));
  }
  btnSeach->setText(getLang("btnSeach"));
  btnPay->setText(getLang("btnPay"));
  pressTab(0);
}

void UIStoreMain::update() {
  if (!loaded()) return;
  pressTab(0);
  txtInput->setEnableEdit(true);
  prompt_.show(txtInput, getLang("txtInput"), rt::MouseEvent::MOUSE_DOWN);
  // Read once per showing: a purchase does not change it while the store stays open.
  auto u = facade() ? facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
  txtGold->setText(std::to_string(u ? u->playerVO.gold : 0));
}

void UIStoreMain::pay() {
  if (AppUtil::api) AppUtil::api->showPay();
}

void UIStoreMain::pressTab(std::size_t index) {
  if (index < itemsType.size()) {
    itemsType[index]->setSelected(true);
    itemsTypeHandler(*itemsType[index]);
  }
}

void UIStoreMain::itemsTypeHandler(UIButton& tab) {
  for (const auto& t : itemsType) t->setSelected(t.get() == &tab);
  // Each frame of a tab has its own label field, so a tab that turns is labelled again.
  for (std::size_t i = 0; i < itemsType.size(); ++i) itemsType[i]->setText(getLang("tab_" + std::to_string(i + 1)));
  const auto& items = modeltables::table(&DBUtil::item);
  list(StoreRules::shelf(items, tab.data().value().toInt()));
  const std::vector<ItemDB> offers = StoreRules::offers(items);
  // A slot beyond the offers gets an empty value, which hides it: with one offer and two slots,
  // the second disappears.
  for (std::size_t i = 0; i < itemsSale.size(); ++i)
    itemsSale[i]->setData(i < offers.size() ? rt::Any::of(offers[i]) : rt::Any());
}

void UIStoreMain::seach() { list(StoreRules::search(modeltables::table(&DBUtil::item), txtInput->text())); }

void UIStoreMain::list(std::vector<ItemDB> items) {
  *shown_ = std::move(items);
  // The pager is rebuilt for each list, over the same vector object that shown() hands out, so
  // whoever holds that pointer sees the new items too.
  pager_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(shown_));
}
