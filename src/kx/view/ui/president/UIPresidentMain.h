#pragma once
// The company card: the company's head, name, level and figures as at its first opening, and
// the five departments with their levels and upgrade buttons.

#include <memory>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIStar.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/DepartmentVO.h"
#include "kx/proxy/vo/PlayerVO.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/president/UIPresidentItem.h"

class UIPresidentMain : public UIBase {
 public:
  static constexpr const char* NAME = "PresidentMain";
  static constexpr const char* FILE_NAME = "president_main";
  // The rows are rebuilt, also while the card is hidden.
  static constexpr const char* UIPresidentMain_UPDATA = "UIPresidentMain_UPDATA";

  UIPresidentMain();

  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  std::shared_ptr<UIButton> itemsBtn1 = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> itemsBtn2 = std::make_shared<UIButton>();
  std::shared_ptr<UIStar> mcStar = std::make_shared<UIStar>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtCashMoney = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtPrestige = std::make_shared<UIText>();
  Items<UIPresidentItem> itemsLine;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void update() override;

  // The five department records in the order 1 to 5, levels at the device clock's `deviceMs`.
  static std::vector<rt::Any> departments(const PlayerVO& player, std::int64_t deviceMs);
  // The company's head: the digits of its origin followed by those of its sex (origin 12 and
  // sex 2 give 122); the default head when that is no head number.
  static int headOf(const PlayerVO& player);
  const std::shared_ptr<std::vector<rt::Any>>& shown() const { return shown_; }

 protected:
  void loadRhand() override;

 private:
  void rebuild();

  std::shared_ptr<std::vector<rt::Any>> shown_ = std::make_shared<std::vector<rt::Any>>();
  std::unique_ptr<PageUtil> pager_;
};
