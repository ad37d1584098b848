/*
 * Declares a dialog whose data is the SearchVO itself, passed in by the result row; the item's
 * details are looked up from it on every update rather than kept here.
 */
#pragma once
// The item a search found: its picture, name, kind, grade and description, and receiving it.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"

class UISeachActorView : public UIBase {
 public:
  static constexpr const char* NAME = "UISeachActorView";
  static constexpr const char* FILE_NAME = "seach_actor_view";

  UISeachActorView();

  std::shared_ptr<UIImage> imgHead = std::make_shared<UIImage>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtType = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtPinzhi = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtTips = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { okHandler(); });

  const BindTable& bindTable() const override;
  void update() override;

 protected:
  void loadRhand() override;

 private:
  // Does nothing without a search or a connection; otherwise the dialog stays open until the
  // server replies.
  void okHandler();
};
