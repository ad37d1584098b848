#pragma once
// The pub scene of a city, full screen: talking to the barkeeper opens the recommendations.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"

class UIPubMain : public UIBase {
 public:
  static constexpr const char* NAME = "UIPubMain";
  static constexpr const char* FILE_NAME = "pub_main";

  UIPubMain();

  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { talk(); });

  const BindTable& bindTable() const override;
  void update() override;

 protected:
  void loadRhand() override;

 private:
  void talk();
};
