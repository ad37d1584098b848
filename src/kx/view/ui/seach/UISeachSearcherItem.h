#pragma once
// A row of the scout picker: the scout's head, name and six values.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"

class UISeachSearcherItem : public UIBaseControl {
 public:
  std::shared_ptr<UIImage> imgHead = std::make_shared<UIImage>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  Items<UIText> itemsTxt;

  const BindTable& bindTable() const override;
  // A SearcherVO shows the row; anything else hides it.
  void setData(rt::Any value) override;
};
