#pragma once
// One department of the company card: its level out of ten and the upgrade button, enabled by
// the office's rule: the president's office rises first, the others follow up to its level.

#include <cstdint>
#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIMovieClip.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/PlayerVO.h"

class UIPresidentItem : public UIBaseControl {
 public:
  static constexpr int TOP_LEVEL = 10;

  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtLV = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtExp = std::make_shared<UIText>();
  std::shared_ptr<UIMovieClip> expMC = std::make_shared<UIMovieClip>();
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { okHandler(); });

  const BindTable& bindTable() const override;
  void builder() override;
  void setData(rt::Any value) override;

  // Whether department 1 to 5 may start an upgrade, with the effective levels at the device
  // clock's `deviceMs`.
  static bool canUpgrade(const PlayerVO& player, int departmentId, std::int64_t deviceMs);

 private:
  void okHandler();
};
