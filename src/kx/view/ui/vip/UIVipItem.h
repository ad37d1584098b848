#pragma once
// One picture of the VIP benefits, by its number.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIImage.h"

class UIVipItem : public UIBaseControl {
 public:
  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();

  const BindTable& bindTable() const override;
  // A picture number shows its picture; anything else hides the row.
  void setData(rt::Any value) override;
};
