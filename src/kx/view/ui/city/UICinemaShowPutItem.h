#pragma once
// One showing of the schedule, counting down on its own clock from the moment it is given;
// at its end the company's ended sales and showings go to the sales results.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/FilmBroadcastSellVO.h"
#include "runtime/core/Any.h"
#include "runtime/core/Timer.h"

class UserProxy;

class UICinemaShowPutItem : public UIBaseControl {
 public:
  // Body: the tab number 1 to 3, the rows' display mode from then on.
  static constexpr const char* SELECTED = "UICinemaShowPutItem.SELECTED";
  static constexpr std::int64_t TICK_MS = 1000;
  static constexpr int LINES = 7;

  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  Items<UIText> itemsTxt;
  std::shared_ptr<UIText> txtTime = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtTime2 = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  void onRegister() override;
  void onRemove() override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void setData(rt::Any value) override;
  void timerHandler();
  void checkSalesResults();

  // The sales results' list at `nowSeconds`: ended shelf sales, then ended showings.
  static std::vector<rt::Any> ended(const UserProxy& user, double nowSeconds);

  std::shared_ptr<FilmBroadcastSellVO> showing() const { return data().get<FilmBroadcastSellVO>(); }
  int mode() const { return mode_; }
  bool timerRunning() const { return timer_ && timer_->running(); }

 private:
  void showTexts(const FilmBroadcastSellVO& s, std::int64_t left);
  void endReached(const FilmBroadcastSellVO& s);
  std::string line(int n, const std::vector<rt::Value>& args = {}) const;

  int mode_ = 1;
  double clockMs_ = 0;
  std::unique_ptr<rt::Timer> timer_;
  std::unique_ptr<rt::Timer> endCheck_;
};
