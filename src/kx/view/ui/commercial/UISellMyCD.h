#pragma once
// The company's films with ordinary CDs in stock, to choose one for an empty slot.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/VOList.h"
#include "kx/proxy/vo/FilmVO.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/commercial/UISellMyCDItem.h"

class UISellMyCD : public UIBase {
 public:
  static constexpr const char* NAME = "UISellCD";
  static constexpr const char* FILE_NAME = "commercial_sell_cd";

  UISellMyCD();

  Items<UISellMyCDItem> itemsLine;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void update() override;

  // The films with at least one ordinary CD, in list order.
  static VOList<FilmVO> listed(const VOList<FilmVO>& films);
  const std::shared_ptr<VOList<FilmVO>>& shown() const { return shown_; }

 private:
  std::shared_ptr<VOList<FilmVO>> shown_ = std::make_shared<VOList<FilmVO>>();
  std::unique_ptr<PageUtil> pager_;
};
