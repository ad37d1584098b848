#pragma once
// The search results: the ended searches among the latest twenty that found something, newest
// first, paged over rows that each count their own negotiation window down.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/VOList.h"
#include "kx/proxy/vo/SearchVO.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/seach/UISeachActorItem.h"

class UISeachActor : public UIBase {
 public:
  static constexpr const char* NAME = "UISeachActor";
  static constexpr const char* FILE_NAME = "seach_actor";
  static constexpr const char* UPDATE = "UISeachActor.UPDATE";
  static constexpr const char* RECEIVE = "Vr_search.receive_result";

  UISeachActor();

  Items<UISeachActorItem> itemsList;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void update() override;

  const VOList<SearchVO>& shown() const { return *shown_; }

 protected:
  void loadRhand() override;

 private:
  void rebuild();
  bool onStage() const;

  std::shared_ptr<VOList<SearchVO>> shown_ = std::make_shared<VOList<SearchVO>>();
  std::unique_ptr<PageUtil> pageUtil_;
};
