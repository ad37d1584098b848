#pragma once
// The personnel department: its lines in the top bar and the way to the staff roster.

#include "kx/view/ui/UIDepartmentHub.h"

class UIPersonnelMain : public UIDepartmentHub {
 public:
  static constexpr const char* NAME = "UIPersonnelMain";
  static constexpr const char* FILE_NAME = "personnel_main";
  static constexpr const char* COUNTER_KEY = "open_personnel_number_";

  UIPersonnelMain();

 protected:
  void loadRhand() override;
  std::vector<std::string> statusLines() const override;
  void buttonHandler(int number) override;
};
