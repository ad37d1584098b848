#pragma once
// The president's office: its figures in the top bar, the way to the company card and to the
// rankings, which open after the first game day.

#include "kx/view/ui/UIDepartmentHub.h"

class UIPreMain : public UIDepartmentHub {
 public:
  static constexpr const char* NAME = "UIPreMain";
  static constexpr const char* FILE_NAME = "pre_main";
  static constexpr const char* COUNTER_KEY = "open_president_number_";
  static constexpr const char* RANK = "UIRank";

  UIPreMain();

  void handleNotification(const rt::Notification& note) override;
  void update() override;
  void hide() override;
  bool shown() const { return shown_; }

 protected:
  void loadRhand() override;
  std::vector<std::string> statusLines() const override;
  void buttonHandler(int number) override;
  std::vector<std::string> refreshInterests() const override;

 private:
  bool shown_ = false;
};
