#pragma once
// A clip of two frames: 1 off, 2 on. A click flips it before the callback runs.

#include "kx/base/ui/UIButton.h"

class UICheckBox : public UIButton {
 public:
  using UIButton::UIButton;

  void setViewComponent(rt::Any view) override;
  bool selected() const { return selected_; }
  void setSelected(bool v);

 protected:
  void click() override;

 private:
  bool selected_ = false;
};
