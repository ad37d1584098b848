#pragma once
// The vending machines of a mall, a page at a time, each with the company's own sales on it.

#include <memory>
#include <optional>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIMovieClip.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/CDListVO.h"
#include "kx/proxy/vo/StreetBuildingDB.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/commercial/UICDListItem.h"

class UserProxy;

class UICDList : public UIBase {
 public:
  static constexpr const char* NAME = "UICDList";
  static constexpr const char* FILE_NAME = "commercial_cd_list";
  static constexpr int GUIDE_QUEST = 120106;  // the tutorial's placement

  UICDList();

  Items<UICDListItem> itemsLine;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  std::shared_ptr<UIMovieClip> newGuide = std::make_shared<UIMovieClip>();

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void setData(rt::Any value) override;
  void update() override;

  const std::shared_ptr<std::vector<std::shared_ptr<CDListVO>>>& machines() const { return machines_; }
  // Whether the player's tutorial placement quest is running: the hint clips show.
  static bool guideRunning(const UserProxy* user);

 private:
  void request(int attempt);
  void list(const rt::Value& reply);

  std::optional<StreetBuildingDB> mall_;
  std::shared_ptr<std::vector<std::shared_ptr<CDListVO>>> machines_ =
      std::make_shared<std::vector<std::shared_ptr<CDListVO>>>();
  std::unique_ptr<PageUtil> pager_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
