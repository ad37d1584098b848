/*
 * Declares a screen with a single text field, whose content comes from the screen's data.
 */
#pragma once
// An actor's biography, opened from the actor sheet.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIText.h"

class UIStarActorLife : public UIBase {
 public:
  // Differs from the class name, so messages about this screen must use the constant.
  static constexpr const char* NAME = "UILifePanel";
  static constexpr const char* FILE_NAME = "life_main";

  UIStarActorLife();

  std::shared_ptr<UIText> txtComp = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  void update() override;
};
