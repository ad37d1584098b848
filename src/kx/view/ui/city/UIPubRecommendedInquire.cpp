/*
 * Shows which items an epic actor's stage asks for and sends the inquiry once the user holds them
 * all. The needs are looked up afresh from the static tables by the actor's stage, both when
 * drawing and when the button is pressed. A successful reply serves only as a signal: the meeting
 * place is then worked out from the local street and city tables and written into the tip.
 */
#include "kx/view/ui/city/UIPubRecommendedInquire.h"

#include <string>

#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/TableRows.h"
#include "kx/proxy/vo/AskNeedDB.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/FilterUtil.h"
#include "kx/util/Lang.h"
#include "runtime/mvc/Facade.h"

namespace {

// The store is opened by name alone, so its class need not be included here.
constexpr const char* kStore = "UIStoreMain";

}  // namespace

UIPubRecommendedInquire::UIPubRecommendedInquire() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIPubRecommendedInquire::bindTable() const {
  static const BindTable table = Binds<UIPubRecommendedInquire>(UIBase::baseTable())
                                     .KX_BIND(txtTip)
                                     .KX_BIND(itemsLine)
                                     .KX_BIND(itemsTxt)
                                     .KX_BIND(itemsType)
                                     .KX_BIND(btnOK)
                                     .KX_BIND(btnShop);
  return table;
}

UserProxy* UIPubRecommendedInquire::user() {
  if (!userProxy_ && facade()) userProxy_ = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  return userProxy_.get();
}

void UIPubRecommendedInquire::loadRhand() {
  UIBase::loadRhand();
  btnOK->setText(getLang("btnOK"));
  btnShop->setText(getLang("btnShop"));
  // An update that comes before the package is loaded returns without drawing, so the load has to
  // draw.
  update();
}

// A missing actor, database or table row gives an empty list, for which no item is drawn.
std::vector<PubUtil::Need> UIPubRecommendedInquire::needs() const {
  auto a = actor();
  if (!a || !AppUtil::db) return {};
  const AskNeedDB* row = tablerows::findKeyed(AppUtil::db->ask_need(), &AskNeedDB::actor_stage, a->actor_stage);
  return row ? PubUtil::needs(row->need, AppUtil::db->item()) : std::vector<PubUtil::Need>{};
}

void UIPubRecommendedInquire::update() {
  if (!loaded()) return;
  txtTip->setText(getLang("txtTip"));
  // Every slot is reset first, since an actor with fewer needs would otherwise keep the previous
  // one's pictures and texts.
  for (const auto& picture : itemsLine) picture->setVisible(false);
  for (const auto& t : itemsTxt) t->setText("");
  for (const auto& t : itemsType) t->setText("");
  UserProxy* u = user();
  const std::vector<PubUtil::Need> list = needs();
  // A stage needing more items than the package has slots fills the slots it has.
  for (std::size_t k = 0; k < list.size() && k < itemsLine.size(); ++k) {
    const PubUtil::Need& need = list[k];
    itemsLine[k]->setVisible(true);
    itemsLine[k]->setItem(need.itemId);
    // Without a user the item counts as not held and is drawn with the lock filter.
    const bool held = u && PubUtil::held(u->itemList, need);
    itemsLine[k]->setFilters(held ? rt::FilterList{} : FilterUtil::LOCK());
    // The text fields are bounds-checked separately, because the package may have fewer of them
    // than pictures.
    if (k < itemsType.size()) itemsType[k]->setText(Lang::plain(need.name));
    if (k < itemsTxt.size()) itemsTxt[k]->setText(std::to_string(need.quantity));
  }
}

void UIPubRecommendedInquire::btnRhand() {
  auto a = actor();
  UserProxy* u = user();
  if (!a || !u) return;
  // The bag is checked again at the press, as it may have changed since drawing. The first need
  // not met ends the attempt with a message, before the server is asked.
  for (const PubUtil::Need& need : needs()) {
    if (!PubUtil::held(u->itemList, need)) {
      AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(getLang("tip_1")));
      return;
    }
  }
  if (!AppUtil::AMF) return;
  std::weak_ptr<int> alive = alive_;
  // The weak token guards against a reply that arrives after the screen is destroyed.
  AppUtil::AMF->open(ASK, {rt::Value(a->actor_id)}, [this, alive](const rt::Value&) {
    if (!alive.expired()) amfHand();
  });
}

void UIPubRecommendedInquire::amfHand() {
  // The actor is read again because the screen's data may have been emptied while the request was
  // under way.
  auto a = actor();
  if (!a) return;
  AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(getLang("tip_2")));
  std::string place;
  if (AppUtil::db)
    place = PubUtil::place(*a, AppUtil::db->street(), AppUtil::db->city(),
                           getLang("stage_" + std::to_string(a->actor_stage)));
  txtTip->setText(getLang("tip_3", {rt::Value(Lang::plain(place))}));
}

void UIPubRecommendedInquire::btnShopRhand() { AppUtil::send(Notis::UI_SHOW, ScreenClass::named({}), kStore); }
