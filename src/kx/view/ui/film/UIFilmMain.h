#pragma once
// The film department: writing a script, the stored scripts, shooting.

#include "kx/view/ui/UIDepartmentHub.h"

class UIFilmMain : public UIDepartmentHub {
 public:
  static constexpr const char* NAME = "UIFilmMain";
  static constexpr const char* FILE_NAME = "film_main";
  static constexpr const char* COUNTER_KEY = "open_film_number_";

  UIFilmMain();

 protected:
  void loadRhand() override;
  std::vector<std::string> statusLines() const override;
  void buttonHandler(int number) override;
};
