/*
 * Lists cities and their streets from the tables and reports the street picked. fill runs once, on
 * loading, and stores a copy of each street's row in its button; choose reads that copy back,
 * sends it to the launch screen as UPDATE_LOCAL and hides the picker.
 */
#include "kx/view/ui/seach/UISeachLocal.h"

#include "kx/proxy/type/Notis.h"
#include "kx/proxy/vo/StreetDB.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/seach/UISeachMain.h"

UISeachLocal::UISeachLocal() : UIBase(FILE_NAME, NAME) {}

const BindTable& UISeachLocal::bindTable() const {
  static const BindTable table =
      Binds<UISeachLocal>(UIBase::baseTable()).KX_BIND(itemsTxt).KX_BIND(itemsA).KX_BIND(itemsB).KX_BIND(itemsC);
  return table;
}

void UISeachLocal::loadRhand() {
  UIBase::loadRhand();
  btnClose3->setText(getLang("claer"));
  fill();
}

void UISeachLocal::fill() {
  Items<UIButton>* slots[] = {&itemsA, &itemsB, &itemsC};
  std::size_t slot = 0;
  if (AppUtil::db) {
    for (const auto& [cityId, city] : AppUtil::db->city()) {
      // Stops at whichever runs out first, the three button groups or the city labels; further
      // cities are left out.
      if (slot >= std::size(slots) || slot >= itemsTxt.size()) break;
      itemsTxt[slot]->setText(Lang::plain(city.city_name));
      Items<UIButton>& buttons = *slots[slot];
      std::size_t b = 0;
      for (const auto& [streetId, street] : AppUtil::db->street()) {
        if (street.city_id != city.city_id) continue;
        // Streets beyond the group's buttons are left out. With two streets and five buttons, b
        // ends at 2 and the loop below hides buttons 2 to 4.
        if (b >= buttons.size()) break;
        buttons[b]->setData(rt::Any(std::make_shared<StreetDB>(street)));
        buttons[b]->setText(street.street_name);
        ++b;
      }
      for (std::size_t k = b; k < buttons.size(); ++k) buttons[k]->setVisible(false);
      ++slot;
    }
  }
  // Slots without a city show nothing.
  for (std::size_t k = slot; k < itemsTxt.size(); ++k) itemsTxt[k]->setText("");
  for (std::size_t k = slot; k < std::size(slots); ++k)
    for (const auto& b : *slots[k]) b->setVisible(false);
}

void UISeachLocal::choose(UIButton& button) {
  auto street = button.data().get<StreetDB>();
  // A button that was given no street sends nothing and leaves the picker open.
  if (!street) return;
  AppUtil::send(UISeachMain::UPDATE_LOCAL, rt::Any(street));
  AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
}
