/*
 * Shows the item a search found and asks the server to hand it over. update looks the search's
 * result up in the item table each time and blanks every field if the data or the row is missing.
 * okHandler sends the search's serial, not the item's id, and the dialog hides itself once the
 * reply comes.
 */
#include "kx/view/ui/seach/UISeachActorView.h"

#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/vo/SearchVO.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/seach/UISeachActor.h"

UISeachActorView::UISeachActorView() : UIBase(FILE_NAME, NAME) {}

const BindTable& UISeachActorView::bindTable() const {
  static const BindTable table = Binds<UISeachActorView>(UIBase::baseTable())
                                     .KX_BIND(imgHead)
                                     .KX_BIND(txtName)
                                     .KX_BIND(txtType)
                                     .KX_BIND(txtPinzhi)
                                     .KX_BIND(txtTips)
                                     .KX_BIND(btnOK);
  return table;
}

void UISeachActorView::loadRhand() {
  UIBase::loadRhand();
  btnOK->setText(getLang("ok"));
  btnClose3->setText(getLang("clear"));
}

void UISeachActorView::update() {
  if (!loaded()) return;
  auto search = data().get<SearchVO>();
  const ItemDB* item = nullptr;
  if (search && AppUtil::db)
    if (auto it = AppUtil::db->item().find(search->result); it != AppUtil::db->item().end()) item = &it->second;
  // Past this check the tables are known to be loaded, since item can only be set through
  // AppUtil::db; the type lookup below relies on that.
  if (!item) {
    imgHead->setUrl("");
    for (const auto& t : {txtName, txtType, txtPinzhi, txtTips}) t->setText("");
    return;
  }
  imgHead->setItem(item->item_image);
  txtName->setText(Lang::plain(item->item_name));
  // An unknown item type leaves the kind empty, and the other fields are still filled.
  std::string type;
  if (auto it = AppUtil::db->item_type().find(item->item_type); it != AppUtil::db->item_type().end())
    type = it->second.type_name;
  txtType->setText(Lang::plain(type));
  txtPinzhi->setText(std::to_string(item->item_stage));
  txtTips->setText(Lang::plain(item->description));
}

void UISeachActorView::okHandler() {
  auto search = data().get<SearchVO>();
  if (!search || !AppUtil::AMF) return;
  // The same server call as the actor's negotiation uses.
  AppUtil::AMF->open(UISeachActor::RECEIVE, {search->search_sn},
                     [](const rt::Value&) { AppUtil::send(Notis::UI_HIDE, rt::Value(NAME)); });
}
