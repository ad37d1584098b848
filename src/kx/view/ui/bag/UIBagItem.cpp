/*
 * Fills one bag row from a stack and its item table row, and runs the two actions on it. Using the
 * stack hides the bag and opens the actor list with the stack as its data. Deleting asks the
 * player first and then the server, whose reply takes the stack out of the user's list and has the
 * bag show that type again.
 */
#include "kx/view/ui/bag/UIBagItem.h"

#include <algorithm>

#include "kx/base/KXFacade.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/ItemsUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/bag/UIBag.h"
#include "kx/view/ui/star/UIStarActorList.h"
#include "runtime/mvc/Facade.h"

namespace {

constexpr const char* kDelete = "Vr_item.delete_item";

}  // namespace

const BindTable& UIBagItem::bindTable() const {
  static const BindTable table = Binds<UIBagItem>()
                                     .KX_BIND(image)
                                     .KX_BIND(txtName)
                                     .KX_BIND(txtContent)
                                     .KX_BIND(txtCount)
                                     .KX_BIND(btnDel)
                                     .KX_BIND(btnUse);
  return table;
}

void UIBagItem::builder() {
  UIBaseControl::builder();
  btnDel->setText(getLang("btnDel"));
  btnUse->setText(getLang("btnUse"));
}

void UIBagItem::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  auto s = stack();
  const ItemDB* row = s ? ItemsUtil::getItems(*s) : nullptr;
  // An empty value and a stack whose item has no table row both hide the row.
  setVisible(row != nullptr);
  if (!row) return;
  image->setGoodsType(row->item_image);
  txtName->setText(Lang::plain(row->item_name));
  txtContent->setText(Lang::plain(row->description));
  txtCount->setText(std::to_string(s->quantity));
  // Set either way, since the row may have shown a stack of another type before.
  btnUse->setVisible(row->item_type == TALENT_BOOK);
}

void UIBagItem::use() {
  auto s = stack();
  if (!s) return;
  // `s` keeps the stack alive while the bag is hidden, whatever that does to this row's data.
  AppUtil::send(Notis::UI_HIDE, rt::Value(UIBag::NAME));
  AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UIStarActorList>(rt::Any(s)), UIStarActorList::NAME);
}

void UIBagItem::confirmDelete() {
  auto s = stack();
  const ItemDB* row = s ? ItemsUtil::getItems(*s) : nullptr;
  if (!row) return;
  // The stack the dialog was asked about, whatever the row shows by the time it is answered.
  const int sn = s->item_sn;
  const int type = row->item_type;
  // The dialog may be answered after this row is gone; the weak pointer has then expired and
  // nothing is deleted.
  std::weak_ptr<int> alive = alive_;
  AppUtil::showConfirm(getLang("tip"), [alive, sn, type](const rt::Any&) {
    if (!alive.expired()) deleteStack(sn, type);
  });
}

// Static and given only numbers, so once the call is sent its reply is handled even if the row no
// longer exists.
void UIBagItem::deleteStack(int itemSn, int itemType) {
  if (!AppUtil::AMF) return;
  AppUtil::AMF->open(kDelete, {itemSn}, [itemSn, itemType](const rt::Value&) {
    if (AppUtil::facade) {
      if (auto u = AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME)) {
        // The whole stack goes, whatever its quantity.
        auto it = std::find_if(u->itemList.begin(), u->itemList.end(),
                               [itemSn](const auto& s) { return s && s->item_sn == itemSn; });
        if (it != u->itemList.end()) u->itemList.erase(it);
      }
    }
    // Sent after the erase, because the bag builds its list from the user's when it gets this.
    AppUtil::send(UIBag::UPDATA_BUG, rt::Value(itemType));
  });
}
