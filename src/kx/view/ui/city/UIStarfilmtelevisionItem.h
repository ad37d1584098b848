#pragma once
// One job of the studio: its picture, name and description lines, and the start button that
// opens the set-up screen when an actor is idle.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/WorkDB.h"

class UIStarfilmtelevisionItem : public UIBaseControl {
 public:
  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtCount = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnStartWork = std::make_shared<UIButton>([this](UIButton&) { startWork(); });

  const BindTable& bindTable() const override;
  void builder() override;
  // A WorkDB shows the row; anything else hides it.
  void setData(rt::Any value) override;

 private:
  void startWork();
};
