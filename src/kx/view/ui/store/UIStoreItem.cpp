/*
 * Shows one store item with an editable count and takes it through a purchase. confirmBuy() fixes
 * the item, cost and count and asks the player; on a yes, buy() compares the cost with the
 * player's gold and sends the request. A successful reply tells the store screen to update and
 * shows a message.
 */
#include "kx/view/ui/store/UIStoreItem.h"

#include "kx/base/KXFacade.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/bag/UIItemTip.h"
#include "kx/view/ui/store/StoreRules.h"
#include "kx/view/ui/store/UIStoreMain.h"
#include "runtime/mvc/Facade.h"

namespace {

constexpr const char* kBuy = "Vr_item.buy_mall_goods";

// Reads the current balance at each call; without a facade or user model it counts as 0.
std::int64_t diamonds() {
  if (!AppUtil::facade) return 0;
  auto u = AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  return u ? u->playerVO.gold : 0;
}

}  // namespace

const BindTable& UIStoreItem::bindTable() const {
  static const BindTable table =
      Binds<UIStoreItem>().KX_BIND(txtCount).KX_BIND(btnOK).KX_BIND(txtMoney).KX_BIND(txtName).KX_BIND(image).KX_BIND(
          btnShow);
  return table;
}

void UIStoreItem::builder() {
  UIBaseControl::builder();
  btnOK->setText(getLang("btnOK"));
  btnShow->setText(getLang("btnShow"));
}

void UIStoreItem::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  auto it = item();
  setVisible(it != nullptr);
  if (!it) return;
  txtCount->setEnableEdit(true);
  txtCount->setMaxChars(MAX_COUNT_CHARS);
  txtCount->setRestrict("0-9");
  // A row is reused for other items, so the count goes back to 1, which the price below is worked
  // out for.
  txtCount->setText("1");
  image->setItem(it->item_image);
  txtName->setText(Lang::plain(it->item_name));
  txtMoney->setText(std::to_string(it->salePrice(1)));
}

// Follows the field as it stands now: "007" is priced as 7 pieces, and an empty field as 0.
std::int64_t UIStoreItem::total() const {
  auto it = item();
  return it ? it->salePrice(StoreRules::count(txtCount->text())) : 0;
}

void UIStoreItem::confirmBuy() {
  auto it = item();
  if (!it) return;
  const std::int64_t cost = total();
  const std::string count = txtCount->text();
  // The answer can come after the row is gone, so the callback checks this before it uses the row.
  // It holds the item itself, together with the cost and count shown in the question, so later
  // edits do not alter the purchase.
  std::weak_ptr<int> alive = alive_;
  AppUtil::showConfirm(
      getLang("labTip4", {rt::Value(cost), Lang::plain(it->item_name), Lang::plain(count)}),
      [this, alive, it, cost, count](const rt::Any&) {
        if (!alive.expired()) buy(*it, cost, count);
      },
      {}, getLang("labTip5"), getLang("labTip6"));
}

// The item the dialog named, even when a page step has given the row another one since.
void UIStoreItem::buy(const ItemDB& it, std::int64_t cost, const std::string& count) {
  // A balance equal to the cost is enough: 50 covers a cost of 50, while 49 shows the message and
  // sends nothing.
  if (diamonds() < cost) {
    AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(getLang("labTip7")));
    return;
  }
  if (!AppUtil::AMF) return;
  // Copied out for the reply, which then needs neither the row nor the item.
  const int type = it.item_type;
  const std::string done = getLang("labTip8");
  // The count goes as typed: the server is the judge of it.
  AppUtil::AMF->open(kBuy, {it.item_id, count}, [type, done](const rt::Value&) {
    AppUtil::send(UIStoreMain::UPDATE, rt::Value(type));
    AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(done));
  });
}

void UIStoreItem::showTip() {
  auto it = item();
  if (!it) return;
  // The tip's picture is named by the item's id; the row's by its picture number.
  rt::Value tip = UIItemTip::record(Lang::plain(it->item_name), it->item_id, Lang::plain(it->description));
  AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UIItemTip>(rt::Any(tip)), UIItemTip::NAME);
}
