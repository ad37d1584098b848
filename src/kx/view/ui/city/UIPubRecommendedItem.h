#pragma once
// The epic candidates of one stage in the pub's city, paged; each row leads to the actor's
// sheet or to the inquiry about where to meet the actor.

#include <memory>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/ActorDB.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/city/UIPubRecommendedList.h"

class UIPubRecommendedItem : public UIBase {
 public:
  static constexpr const char* NAME = "UIPubRecommendedList";
  static constexpr const char* FILE_NAME = "recommended_more_actor";

  UIPubRecommendedItem();

  std::shared_ptr<UIText> txtTitle = std::make_shared<UIText>();
  Items<UIPubRecommendedList> itemsLine;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  void update() override;

 private:
  std::shared_ptr<std::vector<ActorDB>> shown_ = std::make_shared<std::vector<ActorDB>>();
  std::unique_ptr<PageUtil> pageUtil_;
};
