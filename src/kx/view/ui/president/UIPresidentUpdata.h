#pragma once
// The upgrade dialog of one department: what the next level brings, its condition, its cost
// and its hour; the server decides whether it starts.

#include <memory>
#include <string>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"

class UIPresidentUpdata : public UIBase {
 public:
  static constexpr const char* NAME = "UIPresidentDepartmentUpdata";
  static constexpr const char* FILE_NAME = "departmentupdata";
  static constexpr int UPGRADE_SECONDS = 3600;

  UIPresidentUpdata();

  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtLevel = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtContent1 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtContent2 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtMoney = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtTime = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { okHandler(); });

  const BindTable& bindTable() const override;
  void update() override;

  // The cost in HK dollars of raising department 1 to 5 from `level`.
  static long long cost(int departmentId, int level);

 protected:
  void loadRhand() override;

 private:
  void okHandler();
  int departmentId() const;
};
