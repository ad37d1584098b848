/*
 * Lists the prizes of a finished draw and offers one or ten more. The reply arrives as the
 * screen's data, fill spreads it over the rows, and the buttons pass their count back to the wheel
 * as a notification.
 */
#include "kx/view/ui/system/UIGambleTip.h"

#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/view/ui/system/UIGamble.h"

UIGambleTip::UIGambleTip() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIGambleTip::bindTable() const {
  static const BindTable table =
      Binds<UIGambleTip>(UIBase::baseTable()).KX_BIND(itemsLine).KX_BIND(btnOne).KX_BIND(btnTen);
  return table;
}

void UIGambleTip::loadRhand() {
  UIBase::loadRhand();
  btnOne->setText(getLang("btnOne"));
  btnTen->setText(getLang("btnTen"));
  fill();
}

void UIGambleTip::update() { fill(); }

void UIGambleTip::fill() {
  if (!loaded()) return;
  // Emptying the rows first keeps a shorter reply from leaving earlier prizes below it.
  for (const auto& row : itemsLine) row->setData({});
  // A reply with more prizes than rows fills the rows there are.
  const rt::Value& reply = data().value();
  for (std::size_t i = 0; i < itemsLine.size(); ++i) {
    const rt::Value prize = reply.at(i);
    if (!prize.isMap()) break;
    itemsLine[i]->setData(rt::Any(prize));
  }
}

void UIGambleTip::again(int count) {
  // Hides the list before the new draw is requested.
  AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
  AppUtil::send(UIGamble::AGAIN, rt::Value(count));
}
