#pragma once
// One help page: its title and text.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIText.h"

class UIExplainItem : public UIBaseControl {
 public:
  std::shared_ptr<UIText> txtTitle = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtContent = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  // An ExamplesDB shows the page; anything else hides the row.
  void setData(rt::Any value) override;
};
