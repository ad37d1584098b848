#pragma once
// A head in the actor strip: the actor it holds and the head picture.

#include <memory>

#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"

class ActorIconItem : public UIButton {
 public:
  using UIButton::UIButton;

  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();

  void setViewComponent(rt::Any view) override;
  // An actor shows its head; none leaves the picture as it was.
  void setData(rt::Any value) override;
  void onRemove() override;
};
