/*
 * Shows one candidate per row and opens one of two screens from it. Setting the data fills or
 * hides the row; both buttons read that same data again when pressed, so a row whose data is gone
 * does nothing.
 */
#include "kx/view/ui/city/UIPubRecommendedList.h"

#include <string>
#include <vector>

#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/PubUtil.h"
#include "kx/proxy/vo/ActorDB.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/city/UIPubRecommendedInquire.h"

namespace {

// This screen is addressed by name only and takes an ActorVO.
constexpr const char* kActorSheet = "UICheckActorDetailed";

}  // namespace

const BindTable& UIPubRecommendedList::bindTable() const {
  static const BindTable table = Binds<UIPubRecommendedList>().KX_BIND(itemsType).KX_BIND(btnOK).KX_BIND(btnSelect);
  return table;
}

void UIPubRecommendedList::builder() {
  UIBaseControl::builder();
  btnOK->setText(getLang("btnOK"));
  btnSelect->setText(getLang("btnSelect"));
}

void UIPubRecommendedList::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  auto a = data().get<ActorDB>();
  setVisible(a != nullptr);
  if (!a) return;
  // Line i goes to text field i, and fields beyond the three lines are blanked so that no earlier
  // text remains.
  const std::vector<std::string> lines = {getLang("itemsType1", {rt::Value(Lang::plain(a->actor_name))}),
                                          getLang("itemsType2", {rt::Value(a->growth)}),
                                          getLang("itemsType3", {rt::Value("？")})};
  for (std::size_t i = 0; i < itemsType.size(); ++i) itemsType[i]->setText(i < lines.size() ? lines[i] : "");
}

void UIPubRecommendedList::btnShowActorData() {
  auto a = data().get<ActorDB>();
  if (!a) return;
  // The table row is converted first, because the sheet shows ActorVO objects and not ActorDB
  // rows.
  AppUtil::send(Notis::UI_SHOW, ScreenClass::named(rt::Any(std::make_shared<ActorVO>(PubUtil::toActorVO(*a)))),
                kActorSheet);
}

void UIPubRecommendedList::btnSelectRhand() {
  auto a = data().get<ActorDB>();
  if (!a) return;
  // The inquiry gets its own copy of the row, independent of the list being paged here.
  AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UIPubRecommendedInquire>(rt::Any::of(*a)),
                UIPubRecommendedInquire::NAME);
}
