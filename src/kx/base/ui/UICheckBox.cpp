/*
 * Keeps the selected flag independently of the view, so a newly bound view shows the current
 * state.
 */
#include "kx/base/ui/UICheckBox.h"

void UICheckBox::setViewComponent(rt::Any view) {
  UIButton::setViewComponent(std::move(view));
  setSelected(selected_);
}

void UICheckBox::setSelected(bool v) {
  selected_ = v;
  goAndStop(v ? 2 : 1);
}

void UICheckBox::click() {
  setSelected(!selected_);
  UIButton::click();
}
