#pragma once
// The prizes of a draw, in the order the server drew them, with buttons to draw again.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/view/ui/system/UIGambleTipItem.h"

class UIGambleTip : public UIBase {
 public:
  static constexpr const char* NAME = "UIGambleTip";
  static constexpr const char* FILE_NAME = "gamble_tip";

  UIGambleTip();

  Items<UIGambleTipItem> itemsLine;
  std::shared_ptr<UIButton> btnOne = std::make_shared<UIButton>([this](UIButton&) { again(1); });
  std::shared_ptr<UIButton> btnTen = std::make_shared<UIButton>([this](UIButton&) { again(10); });

  const BindTable& bindTable() const override;
  void update() override;

 protected:
  void loadRhand() override;

 private:
  void fill();
  void again(int count);
};
