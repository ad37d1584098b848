#pragma once
// A cinema's schedule in three tabs: what runs there now, what is booked there, and every
// running or booked showing of the company, each row counting down on its own.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UITab.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/VOList.h"
#include "kx/proxy/vo/FilmBroadcastSellVO.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/city/UICinemaShowPutItem.h"

class UserProxy;

class UICinemaShowPut : public UIBase {
 public:
  static constexpr const char* NAME = "UICinemaShowPut";
  static constexpr const char* FILE_NAME = "showput";
  static constexpr int TAB_RUNNING = 1;
  static constexpr int TAB_BOOKED = 2;
  static constexpr int TAB_MINE = 3;

  UICinemaShowPut();

  Items<UITab> itemsType;
  Items<UICinemaShowPutItem> itemsLine;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  void update() override;
  void itemsTypeHandler(UIButton& tab);
  void getStreetHandler(const rt::Value& reply);

  // The records a tab keeps at `nowSeconds`, in list order; records without a company get
  // `company` (the player's own), in place.
  static VOList<FilmBroadcastSellVO> kept(const VOList<FilmBroadcastSellVO>& records, int tab, double nowSeconds,
                                          const std::string& company);

  int selectedTab() const { return tab_; }
  const std::shared_ptr<VOList<FilmBroadcastSellVO>>& shown() const { return shown_; }

 protected:
  void loadRhand() override;

 private:
  UserProxy* user();
  void pressFirst();
  void fill(const VOList<FilmBroadcastSellVO>& records);

  std::shared_ptr<UserProxy> userProxy_;
  std::shared_ptr<VOList<FilmBroadcastSellVO>> shown_ = std::make_shared<VOList<FilmBroadcastSellVO>>();
  std::unique_ptr<PageUtil> pager_;
  int tab_ = TAB_RUNNING;
  int request_ = 0;  // a list reply is shown only while its tab press is the latest
  bool fresh_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
