#pragma once
// The company's actors in the star department; opened with a talent book, the place where an
// actor learns the book's talent.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/ItemVO.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/star/UIStarActorItem.h"

class UIStarActorList : public UIBase {
 public:
  static constexpr const char* NAME = "UIStarActorList";
  static constexpr const char* FILE_NAME = "star_actor_list";

  UIStarActorList();

  Items<UIStarActorItem> itemsLine;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  // A talent book for book mode, or nothing.
  void setData(rt::Any value) override;
  void update() override;

  const std::shared_ptr<ItemVO>& book() const { return book_; }
  // The rows again over the model's actors, from the first page.
  void list();

 private:
  std::shared_ptr<ItemVO> book_;
  std::unique_ptr<PageUtil> pager_;
};
