#pragma once
// The product department: its capacities in the top bar and the way to the released films.

#include "kx/view/ui/UIDepartmentHub.h"

class UIGoodsMain : public UIDepartmentHub {
 public:
  static constexpr const char* NAME = "UIGoodsMain";
  static constexpr const char* FILE_NAME = "goods_main";
  static constexpr const char* COUNTER_KEY = "open_goods_number_";

  UIGoodsMain();

 protected:
  void loadRhand() override;
  std::vector<std::string> statusLines() const override;
  void buttonHandler(int number) override;
  std::vector<std::string> refreshInterests() const override;
};
