/*
 * Fills a list row from an ActorVO and picks its buttons by whether a book was set. Without a book
 * the row offers the normal buttons, of which openSheet() serves the detail one. With a book it
 * offers only the talent button, and only if canLearn() agrees; pressing it runs learn(), which
 * sends the request and closes the list.
 */
#include "kx/view/ui/star/UIStarActorItem.h"

#include <algorithm>

#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/ActorUtil.h"
#include "kx/proxy/vo/TableText.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/star/UICheckActorDetailed.h"

namespace {
constexpr const char* kLearn = "Vr_worker.learn_actor_talent";
// Must stay equal to UIStarActorList::NAME, or the hide message in learn() would not name the
// list.
constexpr const char* kListName = "UIStarActorList";
}  // namespace

const BindTable& UIStarActorItem::bindTable() const {
  static const BindTable table = Binds<UIStarActorItem>()
                                     .KX_BIND(image)
                                     .KX_BIND(txtName)
                                     .KX_BIND(txtLv)
                                     .KX_BIND(txtPower)
                                     .KX_BIND(txtStatus)
                                     .KX_BIND(btn_detailed)
                                     .KX_BIND(btn_prop)
                                     .KX_BIND(btn_protection)
                                     .KX_BIND(btn_cose)
                                     .KX_BIND(btnTalent)
                                     .KX_BIND(btnTip);
  return table;
}

void UIStarActorItem::builder() {
  UIBaseControl::builder();
  for (const auto& [button, key] : {std::pair{btn_detailed, "btn_detailed"}, std::pair{btn_prop, "btn_prop"},
                                    std::pair{btn_protection, "btn_protection"}, std::pair{btn_cose, "btn_cose"},
                                    std::pair{btnTalent, "btnTalent"}, std::pair{btnTip, "btnTip"}})
    button->setText(getLang(key));
  // These four have no press handler, so they are switched off; setData() changes only their
  // visibility.
  for (const auto& off : {btn_prop, btn_protection, btn_cose, btnTip}) off->setEnable(false);
}

// Compares whole ids as text. If the book's param_1 is 12, an actor with "3,12" cannot learn from
// it, while one with "3,112" can, because 112 is a different piece.
bool UIStarActorItem::canLearn(const ActorVO& actor, const ItemVO& book) {
  if (!AppUtil::db) return false;
  const auto& items = AppUtil::db->item();
  auto row = items.find(book.item_id);
  if (row == items.end()) return false;
  const std::string taught = std::to_string(row->second.param_1);
  const auto learned = tabletext::split(actor.talent, ',');
  return std::find(learned.begin(), learned.end(), taught) == learned.end();
}

void UIStarActorItem::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  auto a = actor();
  setVisible(a != nullptr);
  if (!a) return;
  image->setHeadID(a->head_id);
  txtName->setText(Lang::plain(a->actor_name));
  txtLv->setText(getLang("txtLv", {a->level}));
  txtPower->setText(
      getLang("txtPower", {std::to_string(ActorUtil::getHP(*a)) + "/" + std::to_string(ActorUtil::getMaxHP(*a))}));
  txtStatus->setText(getLang("txtStatus", {ActorUtil::getActorStatus(*a)}));
  // The book is read here, not watched: setBook() alone does not change the buttons until
  // setData() runs again.
  const bool bookMode = book_ != nullptr;
  for (const auto& b : {btn_detailed, btn_prop, btn_protection, btn_cose}) b->setVisible(!bookMode);
  btnTalent->setVisible(bookMode && canLearn(*a, *book_));
}

void UIStarActorItem::openSheet() {
  if (auto a = actor())
    AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UICheckActorDetailed>(rt::Any(a)), UICheckActorDetailed::NAME);
}

// Names the actor and the book by their actor_sn and item_sn, not by the item_id used for the
// table lookup. The list is asked to hide at once, without waiting for a reply.
void UIStarActorItem::learn() {
  auto a = actor();
  if (!a || !book_) return;
  if (AppUtil::AMF) AppUtil::AMF->open(kLearn, {a->actor_sn, book_->item_sn});
  AppUtil::send(Notis::UI_HIDE, rt::Value(kListName));
}
