#pragma once
// The store: the sellable items by type, two discounted offers, a search by name, and the
// company's diamonds.

#include <memory>
#include <vector>

#include "kx/base/ui/Placeholder.h"
#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UITab.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/ItemDB.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/store/UIStoreItem.h"

class UIStoreMain : public UIBase {
 public:
  static constexpr const char* NAME = "UIStoreMain";
  static constexpr const char* FILE_NAME = "store_main";
  // Body: an item type; its tab is pressed again.
  static constexpr const char* UPDATE = "UIStoreMain.UPDATE";
  static constexpr int TABS = 4;

  UIStoreMain();

  std::shared_ptr<UIText> txtGold = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnPay = std::make_shared<UIButton>([](UIButton&) { pay(); });
  Items<UITab> itemsType;
  std::shared_ptr<UIText> txtInput = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnSeach = std::make_shared<UIButton>([this](UIButton&) { seach(); });
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  Items<UIStoreItem> itemsLine;
  Items<UIStoreItem> itemsSale;

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void itemsTypeHandler(UIButton& tab);
  void update() override;

  // The items the rows page through: the chosen tab's shelf or the last search's matches.
  const std::shared_ptr<std::vector<ItemDB>>& shown() const { return shown_; }

 protected:
  void loadRhand() override;

 private:
  static void pay();
  void pressTab(std::size_t index);
  void seach();
  void list(std::vector<ItemDB> items);

  std::shared_ptr<std::vector<ItemDB>> shown_ = std::make_shared<std::vector<ItemDB>>();
  std::unique_ptr<PageUtil> pager_;
  Placeholder prompt_;
};
