#pragma once
// The countdown panel of the top bar: the company's running processes in a drag list of rows.

#include <memory>

#include "kx/base/ui/BindTable.h"
#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/util/DragPageUtil.h"
#include "kx/view/layer/office/TimerPanelItem.h"

class TimerPanel : public UIBaseControl {
 public:
  static constexpr const char* UPDATE_MENU = "TimerPanel.Update_Nenu";
  using UIBaseControl::UIBaseControl;

  Items<TimerPanelItem> itemsLine;
  std::unique_ptr<DragPageUtil> dragPage;
  // Plain marks the drag list shows while processes lie before or after the rows in view.
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();

  void setViewComponent(rt::Any view) override;
  const BindTable& bindTable() const override;
};
