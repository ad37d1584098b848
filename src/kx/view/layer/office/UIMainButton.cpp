/*
 * Numeric data above zero selects the clip's frame; other data makes no jump.
 */
#include "kx/view/layer/office/UIMainButton.h"

void UIMainButton::setData(rt::Any value) {
  UIButton::setData(std::move(value));
  if (const int n = icon(); n > 0) goAndStop(n);
}

int UIMainButton::icon() const { return data().value().isNumber() ? data().value().toInt() : 0; }
