#pragma once
// The ten slots of one vending machine with every company's running sale, their sold and
// remaining counts live second by second, and on a tap the first place and the company's share
// among films of the same kind.

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIMovieClip.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/CDListSellVO.h"
#include "kx/proxy/vo/CDListVO.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/commercial/UICDSellItem.h"
#include "runtime/core/Timer.h"

class UICDSell : public UIBase {
 public:
  static constexpr const char* NAME = "UICDSell";
  static constexpr const char* FILE_NAME = "commercial_cd_list_sell";
  // Refresh the shelf: a sale on it ended, or CDs were placed.
  static constexpr const char* UPDATE_DATA = "UICDSell_UPDATE_DATA";
  // Sent by the city map when it closes.
  static constexpr const char* CLOSE_MENU = "UICDList.CLOSE_MENU";
  static constexpr std::int64_t TICK_MS = 1000;

  using Slots = std::vector<std::shared_ptr<CDListSellVO>>;

  UICDSell();

  Items<UICDSellItem> itemsLine;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtCmp1 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtMyPower = std::make_shared<UIText>();
  std::shared_ptr<UIMovieClip> newGuide = std::make_shared<UIMovieClip>();

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void onRegister() override;
  void onRemove() override;
  void setData(rt::Any value) override;
  void update() override;
  void itemsLineHandler(UICDSellItem& row);
  // One tick of the live figures over the rows in view at the server clock.
  void tick();

  // Opens the sales results with the company's ended sales and showings, if there are any.
  static void checkSalesResults();

  std::shared_ptr<CDListVO> machine() const { return machine_; }
  const std::shared_ptr<Slots>& slots() const { return slots_; }
  bool inFlight() const { return inFlight_; }

 protected:
  void loadRhand() override;

 private:
  void list(const rt::Value& reply);
  bool claimEnd(const CDListSellVO& sale, bool past);

  std::shared_ptr<CDListVO> machine_;
  std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
  std::unique_ptr<PageUtil> pager_;
  std::unique_ptr<rt::Timer> timer_;
  bool inFlight_ = false;
  // The sales whose end already asked for a refresh, by mall, machine and sale, with the stage
  // it was asked at (1 at the end, 2 past it).
  std::map<std::tuple<int, int, int>, int> endsClaimed_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
