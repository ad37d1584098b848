#pragma once
// The talent market: four tabs of candidates drawn up by the game server, each list kept until
// the server's refresh time with a countdown to it, and recruiting from the rows.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UITab.h"
#include "kx/base/ui/UIText.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/personnel/UIPersonnelItem.h"
#include "runtime/core/Timer.h"

class UIPersonnel : public UIBase {
 public:
  static constexpr const char* NAME = "UIPersonnel";
  static constexpr const char* FILE_NAME = "personnel_market";
  // Body: the recruited candidate's record.
  static constexpr const char* UPDATE_UIPERSONNE_LIST = "UPDATE_UIPERSONNE_LIST";
  static constexpr const char* CLOSE_MENU = "UIPersonnel.CLOSE_MENU";
  static constexpr int TAB_DIRECTOR = 1;
  static constexpr int TAB_SCENARIST = 2;
  static constexpr int TAB_ACTOR = 3;
  static constexpr int TAB_SEARCHER = 4;
  static constexpr std::int64_t TICK_MS = 1000;

  struct Entry {
    double time = 0;  // the refresh time in server milliseconds
    std::shared_ptr<std::vector<rt::Any>> list = std::make_shared<std::vector<rt::Any>>();
  };

  UIPersonnel();
  ~UIPersonnel() override;

  Items<UITab> itemsType;
  Items<UIPersonnelItem> itemsLine;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtTime = std::make_shared<UIText>();

  std::int32_t selectedType = 0;
  double selectedTime = 0;
  std::map<int, Entry> cache;

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void update() override;
  void btnCloseHandler(UIButton& button) override;
  void itemsTypeHandler(UIButton& tab);

  // The list reply of a tab's call, turned into that tab's records in the order shown.
  static Entry entryOf(int tab, const rt::Value& reply);
  // The call that fetches a tab's list; empty for any other number.
  static std::string listMethod(int tab);
  bool timerRunning() const { return timer_ && timer_->running(); }
  bool fetching() const { return !pending_.empty(); }

 protected:
  void loadRhand() override;

 private:
  void choose(int tab);
  void updateData(int tab);
  void amfRhand(int tab, const rt::Value& reply);
  void showType(const Entry& entry);
  void startTimer();
  void stopTimer();
  void timerHandler();
  void recruited(const rt::Any& record);
  void close();

  std::unique_ptr<rt::Timer> timer_;
  std::unique_ptr<PageUtil> pager_;
  std::multiset<int> pending_;  // the tabs whose list calls are out
  bool opened_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
