#pragma once
// The star department: its figures in the top bar and the way to the company's actors.

#include "kx/view/ui/UIDepartmentHub.h"

class UIStarMain : public UIDepartmentHub {
 public:
  static constexpr const char* NAME = "UIStarMain";
  static constexpr const char* FILE_NAME = "star_main";
  static constexpr const char* COUNTER_KEY = "open_star_number_";

  UIStarMain();

 protected:
  void loadRhand() override;
  std::vector<std::string> statusLines() const override;
  void buttonHandler(int number) override;
};
