#pragma once
// One epic candidate of the pub's stage list: name and growth, the place kept back as "？".

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"

class UIPubRecommendedList : public UIBaseControl {
 public:
  Items<UIText> itemsType;
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { btnShowActorData(); });
  std::shared_ptr<UIButton> btnSelect = std::make_shared<UIButton>([this](UIButton&) { btnSelectRhand(); });

  const BindTable& bindTable() const override;
  void builder() override;
  // An ActorDB shows the row; anything else hides it.
  void setData(rt::Any value) override;

 private:
  void btnShowActorData();
  void btnSelectRhand();
};
