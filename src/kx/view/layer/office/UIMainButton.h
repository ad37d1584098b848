#pragma once
// An icon of the icon bar: its data is the icon's number, which is also the frame of its clip
// that draws the icon.

#include "kx/base/ui/UIButton.h"

class UIMainButton : public UIButton {
 public:
  using UIButton::UIButton;
  void setData(rt::Any value) override;
  // The icon number, 0 for none.
  int icon() const;
};
