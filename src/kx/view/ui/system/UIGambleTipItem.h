#pragma once
// One prize of the prize list: its picture and its name with the quantity won.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"

class UIGambleTipItem : public UIBaseControl {
 public:
  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  // A prize {item_id, quantity}; none hides the row.
  void setData(rt::Any value) override;
};
