#pragma once
// The countdown panel of the top bar: the company's running processes (scripts being written,
// films being shot, CD burns, part-time jobs, talent searches, department upgrades) in a drag
// list of rows, counted down once a second on the server clock, each offered to finish at
// once for diamonds. When one ends, the panel applies the end on the client.

#include <memory>
#include <string>
#include <vector>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIMovieClip.h"
#include "kx/proxy/UserProxy.h"
#include "kx/util/DragPageUtil.h"
#include "kx/view/layer/office/TimerPanelItem.h"
#include "runtime/core/Timer.h"

class TimerPanel : public UIBaseControl {
 public:
  using Trigger = UserProxy::Trigger;

  // Rebuilds the process list; sent by every screen that has just started a process.
  static constexpr const char* UPDATE_MENU = "TimerPanel.Update_Nenu";
  static constexpr std::int64_t TICK_MS = 1000;

  std::shared_ptr<UserProxy> userProxy;
  Items<TimerPanelItem> itemsLine;
  std::unique_ptr<DragPageUtil> dragPage;
  // Shown by the drag list while processes lie before or after the rows in view.
  std::shared_ptr<UIMovieClip> btnUp = std::make_shared<UIMovieClip>();
  std::shared_ptr<UIMovieClip> btnDown = std::make_shared<UIMovieClip>();

  const BindTable& bindTable() const override;
  // Binds the rows with the common texts, makes the drag list and rebuilds.
  void setViewComponent(rt::Any view) override;
  void onRegister() override;
  void onRemove() override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;

  void updateTriggerPanel();
  // One countdown step over every row, in view or scrolled out.
  void check();
  // Applies the end of a process: by the clock (`byReply` false) or by a speed-up's reply.
  void speedRhand(const Trigger& ended, bool byReply);
  // btnOK of a row.
  void speedUp(TimerPanelItem& row);

  bool timerRunning() const { return timer_ && timer_->running(); }

 private:
  bool listed(const Trigger& process) const;
  void confirmSpeed(const Trigger& priced);
  void speedReply(const Trigger& priced);
  void showList();
  std::shared_ptr<TimerPanel> self();

  std::unique_ptr<rt::Timer> timer_;
};
