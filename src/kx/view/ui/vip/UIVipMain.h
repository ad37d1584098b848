#pragma once
// The VIP screen: the benefit pictures in two tabs, the recharge button, and the claim button of
// the level and daily awards, which stays hidden in this edition.

#include <memory>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UITab.h"
#include "kx/base/ui/UIText.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/vip/UIVipItem.h"

class UserProxy;

class UIVipMain : public UIBase {
 public:
  static constexpr const char* NAME = "UIVipMain";
  static constexpr const char* FILE_NAME = "vip_main";
  static constexpr const char* RECEIVE_LEVEL_AWARD = "Vr_vip.receive_level_award";
  static constexpr const char* RECEIVE_EVERYDAY = "Vr_vip.receive_everyday";

  UIVipMain();

  UserProxy* userProxy = nullptr;
  int selectedType = 1;
  Items<UITab> itemsType;
  Items<UIVipItem> itemsLine;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  std::shared_ptr<UIButton> itemsButton1 = std::make_shared<UIButton>([this](UIButton&) { receive(); });
  std::shared_ptr<UIButton> btnPay = std::make_shared<UIButton>([](UIButton&) { pay(); });

  const BindTable& bindTable() const override;
  void update() override;
  void itemsTypeHandler(UIButton& tab);

  // Whether an award is left to claim: a VIP level, and its level award or today's not taken.
  static bool canReceive(const UserProxy& user);
  // The picture numbers of a tab; none for another number.
  static std::vector<int> picturesOf(int tab);

 protected:
  void loadRhand() override;

 private:
  static void pay();
  void chooseTab(int type);
  void setButtonState();
  void receive();

  std::shared_ptr<std::vector<int>> pictures_ = std::make_shared<std::vector<int>>();
  std::unique_ptr<PageUtil> pageUtil_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
