/*
 * Shows the VIP picture whose number it is given, and hides itself when the data is not a number.
 */
#include "kx/view/ui/vip/UIVipItem.h"

#include <string>

const BindTable& UIVipItem::bindTable() const {
  static const BindTable table = Binds<UIVipItem>().KX_BIND(image);
  return table;
}

void UIVipItem::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  const bool shown = data().value().isNumber();
  setVisible(shown);
  if (shown) image->setVipIcon(std::to_string(data().value().toInt()));
}
