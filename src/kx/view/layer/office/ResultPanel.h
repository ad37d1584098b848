#pragma once
// The results badge of the top bar: the count of due results and the way into the inbox.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"

class ResultPanel : public UIBaseControl {
 public:
  static constexpr const char* UPDATE_ZERO = "ResultPanel.UPDATE_ZERO";
  using UIBaseControl::UIBaseControl;

  std::shared_ptr<UIText> txtResult = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnResult = std::make_shared<UIButton>();

  void setViewComponent(rt::Any view) override;
  const BindTable& bindTable() const override;
};
