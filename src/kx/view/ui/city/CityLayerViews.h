#pragma once
// The two views beside the map's picture: the introduction of a city or street with its
// figures, and the news events.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIText.h"

class CityIntroductionView : public UIBaseControl {
 public:
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtContent1 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtContent2 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtPopulation = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtConsumption = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
};

class CityEventView : public UIBaseControl {
 public:
  std::shared_ptr<UIText> txtContent = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
};
