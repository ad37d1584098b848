#pragma once
// Placing HD CDs in a street's cinema: the company's films with HD CDs in stock, each placed
// one CD at a time, and how many of its showings are running or booked anywhere.

#include <memory>
#include <optional>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/VOList.h"
#include "kx/proxy/vo/FilmBroadcastSellVO.h"
#include "kx/proxy/vo/FilmVO.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/city/UIHandlerplayItem.h"

class UserProxy;

class UIHandlerplay : public UIBase {
 public:
  static constexpr const char* NAME = "UIHandlerplay";
  static constexpr const char* FILE_NAME = "handlerplay";
  // Body: the film (FilmVO) to place one HD CD of.
  static constexpr const char* CLICK_PUTIN = "UIHandlerplay.CLICK_PUTIN";

  UIHandlerplay();

  Items<UIHandlerplayItem> itemsLine;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtTip = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void update() override;
  void getbroadcast_film(const rt::Value& reply);

  // The films with HD CDs in stock, in list order.
  static VOList<FilmVO> stocked(const VOList<FilmVO>& films);
  // The company's showings in every cinema not over at the whole second `nowSeconds`.
  static int placed(const VOList<FilmBroadcastSellVO>& showings, double nowSeconds);

  const std::shared_ptr<VOList<FilmVO>>& shown() const { return shown_; }

 private:
  UserProxy* user();
  void list();
  void putIn(const FilmVO& film);

  std::shared_ptr<UserProxy> userProxy_;
  std::shared_ptr<VOList<FilmVO>> shown_ = std::make_shared<VOList<FilmVO>>();
  std::unique_ptr<PageUtil> pager_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
