#pragma once
// The lucky-draw wheel: a tab per draw kind, sixteen prize cells, one or ten draws for
// diamonds (the first kind with its daily free draws), and the marker that runs five rounds
// before it stops on the first prize the server drew; the prize list follows.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIMovieClip.h"
#include "kx/base/ui/UITab.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/GamblingDB.h"
#include "runtime/core/Timer.h"
#include "runtime/kit/Tweens.h"

class UserProxy;

class UIGamble : public UIBase {
 public:
  static constexpr const char* NAME = "UIGamble";
  static constexpr const char* FILE_NAME = "gamble_main";
  // Body 1 or 10: draw again, as the button of that many draws would.
  static constexpr const char* AGAIN = "UIGamble.AGAIN";
  static constexpr std::int64_t TICK_MS = 1000;

  struct Entry {
    std::int32_t item_id = 0;
    std::int32_t quantity = 0;
    std::string name;  // the instance name of the cell showing it
  };

  UIGamble();
  ~UIGamble() override;

  Items<UIImage> itemsLine;
  Items<UIText> itemsNumber;
  Items<UITab> itemsType;
  std::shared_ptr<UIText> txtFreeTimes = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtNextTimes = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnOne = std::make_shared<UIButton>([this](UIButton&) { drawOne(); });
  std::shared_ptr<UIButton> btnTen = std::make_shared<UIButton>([this](UIButton&) { drawTen(); });
  std::shared_ptr<UIButton> btnPay = std::make_shared<UIButton>([this](UIButton&) { pay(); });
  std::shared_ptr<UIMovieClip> checkOn = std::make_shared<UIMovieClip>();

  int selectedType = 0;
  GamblingDB gamblingDB;
  std::vector<Entry> list;
  rt::Value result;  // the draw reply while the wheel turns

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void onRegister() override;
  void onRemove() override;
  void update() override;

  void itemsTypeHandler(UIButton& tab);
  void cellClick(const UIImage& cell);

  // The marker's counter; setting it shows the marker on cell counter mod 16.
  double target() const { return target_; }
  void setTarget(double value);

  int freeCount() const;
  bool turning() const;
  bool timerRunning() const { return timer_ && timer_->running(); }
  // Every tab, both draw buttons, the close button and the pay button together.
  void setControls(bool on);

 protected:
  void loadRhand() override;

 private:
  UserProxy* user();
  void choose(int gamblingId);
  void showFree();
  void timerHandler();
  void drawOne();
  void drawTen();
  void draw(int count);
  void drawRhand(const rt::Value& reply);
  void turnEnd();
  void pay();

  std::shared_ptr<UserProxy> userProxy_;
  std::unique_ptr<rt::Timer> timer_;
  double target_ = 0;
  rt::TweenId turn_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
