#pragma once
// The accept panel: one quest offered to the player or ready to be handed in, with its goal,
// description and rewards, and the button that accepts or submits it. Opened with the quest
// record of the player's list itself, so the status it raises is the one every screen reads.

#include <memory>
#include <string>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/QuestVO.h"

class UIQuestAccept : public UIBase {
 public:
  static constexpr const char* NAME = "UIAcceptTask";
  static constexpr const char* FILE_NAME = "task_accept";
  static constexpr const char* ACCEPT = "Vr_quest.accept_quest";
  static constexpr const char* FINISH = "Vr_quest.finish_quest";

  UIQuestAccept();

  std::shared_ptr<UIText> txtTip = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtdescribe = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtFinish = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { okHandler(); });
  Items<UIImage> itemsLine;
  Items<UIText> itemsTxt;

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void setData(rt::Any value) override;
  void update() override;

  std::shared_ptr<QuestVO> quest() const { return data().get<QuestVO>(); }

  // The notifications that close the screens a tutorial quest used, in the order they go out
  // once its accept or its submission went through.
  static std::vector<std::string> closeNotes(int questId);

 protected:
  void loadRhand() override;

 private:
  void refresh();
  void okHandler();
  void doneRhand(const std::shared_ptr<QuestVO>& quest, int statusBefore);

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
