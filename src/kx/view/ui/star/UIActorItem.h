#pragma once
// A learned talent on the actor sheet: its name on the button, its description beside it.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"

class UIActorItem : public UIBaseControl {
 public:
  // Shows the name only: a press does nothing.
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  // A talent id as text; the empty text or none hides the row. An id without its table row
  // shows empty texts.
  void setData(rt::Any value) override;
};
