/*
 * Declares a job set-up screen whose controls all feed a few private steps. The picker button
 * leads to openPicker, the three quick buttons pass a share of maxCount_ to quick, and the OK
 * button goes to okHandler. The job itself is not stored as a field but read from the screen's
 * data, while the chosen actor and the running work are kept as shared pointers.
 */
#pragma once
// The set-up of one part-time job: the actor (the last one picked, else the idle actor of the
// highest level), the repetitions within the actor's stamina with three quick buttons, the
// expected time and gains, and the start.

#include <cstdint>
#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/ActorVO.h"
#include "kx/proxy/vo/WorkDB.h"
#include "kx/proxy/vo/WorkVO.h"

class UserProxy;

class UIStartWorkSet : public UIBase {
 public:
  static constexpr const char* NAME = "UIStartWorkSet";
  static constexpr const char* FILE_NAME = "workset";
  static constexpr const char* SELECTED_ITEM = "UIStartWorkSet_SELECTED_ITEM";
  static constexpr const char* FLUSHWORKDATA = "UIStartWorkSet_FLUSHWORKDATA";
  static constexpr const char* START_WORK = "Vr_work.start_work";
  static constexpr const char* CLEAN_WORK = "Vr_work.clean_work_status_time";
  static constexpr int GUIDE_QUEST = 120108;  // the tutorial's job ends at once

  UIStartWorkSet();

  std::shared_ptr<ActorVO> selectedActorVO;
  std::shared_ptr<WorkVO> workVO;
  // The click handlers in this class capture a raw this, so a button that outlives the screen must
  // not be clicked.
  std::shared_ptr<UIButton> btnSelected = std::make_shared<UIButton>([this](UIButton&) { openPicker(); });
  std::shared_ptr<UIText> txtPower = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtMaxCount = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtCount = std::make_shared<UIText>();
  // Integer division rounds down: with maxCount_ at 10 this passes 2, and with 3 it passes 0, so
  // quick can receive zero.
  std::shared_ptr<UIButton> btnAll4 = std::make_shared<UIButton>([this](UIButton&) { quick(maxCount_ / 4); });
  std::shared_ptr<UIButton> btnAll = std::make_shared<UIButton>([this](UIButton&) { quick(maxCount_); });
  std::shared_ptr<UIButton> btnAll2 = std::make_shared<UIButton>([this](UIButton&) { quick(maxCount_ / 2); });
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { okHandler(); });
  std::shared_ptr<UIText> txtTip = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtTime = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtProficiency = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtExp = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtMoney = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void update() override;

  // Looked up in the data at every call; null when the data holds no WorkDB, so callers test it
  // first.
  std::shared_ptr<WorkDB> work() const { return data().get<WorkDB>(); }
  int maxCount() const { return maxCount_; }

 protected:
  void loadRhand() override;

 private:
  UserProxy* user();
  void setControls(bool enabled);
  void showActor(const std::shared_ptr<ActorVO>& actor);
  void preview(int count);
  void quick(int count);
  void openPicker();
  void okHandler();
  void startRhand(const rt::Value& reply);
  void instantEnd(std::int32_t workSn);

  std::shared_ptr<UserProxy> userProxy_;
  int maxCount_ = 0;
  // A weak_ptr taken from this expires when the screen that owns it is destroyed, which lets a
  // late callback find out before it touches members.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
