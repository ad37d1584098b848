#pragma once
// The icon bar at the bottom of the office: ten function icons, three of them after the start
// checks of their process.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/util/DragPageUtil.h"
#include "kx/view/layer/office/UIMainButton.h"

class UserProxy;

class MainIconPanel : public UIBaseControl {
 public:
  static constexpr int ICONS = 10;
  using UIBaseControl::UIBaseControl;

  std::shared_ptr<UserProxy> userProxy;
  Items<UIMainButton> itemsButton;
  std::unique_ptr<DragPageUtil> dragPage;

  void setViewComponent(rt::Any view) override;
  void onRegister() override;
  void onRemove() override;
  void itemsButtonHandler(UIMainButton& button);

  const BindTable& bindTable() const override;
};
