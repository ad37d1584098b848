#pragma once
// One row of the countdown panel: the process it holds, its texts and the speed-up button.

#include <cstdint>
#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"

class TimerPanelItem : public UIBaseControl {
 public:
  using UIBaseControl::UIBaseControl;

  std::int32_t price = 0;  // diamonds for a speed-up
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtContent1 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtContent2 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtContent3 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtContent4 = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>();

  const BindTable& bindTable() const override;
};
