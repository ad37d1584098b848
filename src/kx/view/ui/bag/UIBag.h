#pragma once
// The bag: the player's item stacks by type, paged.

#include <memory>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UITab.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/VOList.h"
#include "kx/proxy/vo/ItemVO.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/bag/UIBagItem.h"

class UIBag : public UIBase {
 public:
  static constexpr const char* NAME = "bag";
  static constexpr const char* FILE_NAME = "bag_main";
  // Body: an item type; its tab is pressed.
  static constexpr const char* UPDATA_BUG = "UIBag.UPDATA_BUG";
  static constexpr int TABS = 5;

  UIBag();

  Items<UITab> itemsType;
  Items<UIBagItem> itemsLine;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  // Neither has an action: the bag closes by its close button.
  std::shared_ptr<UIButton> btnTidy = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>();

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void itemsTypeHandler(UIButton& tab);
  void update() override;

  // The stacks of one type the bag lists, in list order: those with a table row and a quantity.
  static VOList<ItemVO> listed(const VOList<ItemVO>& items, int type);
  const std::shared_ptr<VOList<ItemVO>>& shown() const { return shown_; }

 protected:
  void loadRhand() override;

 private:
  void pressTab(std::size_t index);

  std::shared_ptr<VOList<ItemVO>> shown_ = std::make_shared<VOList<ItemVO>>();
  std::unique_ptr<PageUtil> pager_;
};
