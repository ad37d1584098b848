#pragma once
// The released films with their stock, each with its burn and delete buttons.

#include <memory>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UITab.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/VOList.h"
#include "kx/proxy/vo/FilmVO.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/goods/UIGoodsListItem.h"

class UserProxy;

class UIGoodsList : public UIBase {
 public:
  static constexpr const char* NAME = "UIGoodsList";
  static constexpr const char* FILE_NAME = "goods_list";
  // The films' stock or the runs changed.
  static constexpr const char* UPDATE_DATA = "UIGoodsList.UPDATE_DATA";
  // Close as the close button does.
  static constexpr const char* CLOSE_MENU = "UIGoodsList_CLOSE_MENU";
  static constexpr int TAB_ALL = 1;
  static constexpr int TAB_FILM = 3;

  UIGoodsList();

  Items<UITab> itemsType;
  Items<UIGoodsListItem> itemsLine;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  std::int32_t selectedType = TAB_ALL;
  std::shared_ptr<UserProxy> userProxy;

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void itemsTypeHandler(UIButton& tab);
  void onRegister() override;
  void update() override;
  void btnCloseHandler(UIButton& button) override;

  // The films the chosen tab lists, in list order: released films on "全部" and "电影" only.
  static VOList<FilmVO> listed(const VOList<FilmVO>& films, int tab);
  const std::shared_ptr<VOList<FilmVO>>& shown() const { return shown_; }

 protected:
  void loadRhand() override;

 private:
  void labelTabs();
  void list();
  void close();

  std::shared_ptr<VOList<FilmVO>> shown_ = std::make_shared<VOList<FilmVO>>();
  std::unique_ptr<PageUtil> pager_;
};
