/*
 * Declares a row that keeps no copy of its actor: actor() reads it from the row's data on each
 * call.
 */
#pragma once
// One idle actor in the actor chooser.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/ActorVO.h"

class UIFilmChooseActorItem : public UIBaseControl {
 public:
  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  Items<UIText> itemsType;
  // The actor is looked up when the button is pressed, so a row refilled with another actor sends
  // the one it now holds.
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { chooseHandler(); });

  const BindTable& bindTable() const override;
  void builder() override;
  // None hides the row.
  void setData(rt::Any value) override;
  std::shared_ptr<ActorVO> actor() const { return data().get<ActorVO>(); }

 private:
  void chooseHandler();
};
