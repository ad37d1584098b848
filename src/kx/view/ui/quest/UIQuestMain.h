#pragma once
// The quest journal: tabs by quest type, the open quests of the chosen type, the details and
// rewards of the chosen quest, and the button that accepts or submits it.

#include <memory>
#include <string>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UITab.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/VOList.h"
#include "kx/proxy/vo/QuestVO.h"

class UserProxy;

class UIQuestMain : public UIBase {
 public:
  static constexpr const char* NAME = "UITaskMain";
  static constexpr const char* FILE_NAME = "task_main";

  UIQuestMain();

  Items<UITab> itemsType;
  Items<UIButton> itemsItem;
  std::shared_ptr<UIText> txtdescribe = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtFinish = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { okHandler(); });
  Items<UIImage> itemsLine;
  Items<UIText> itemsTxt;

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void update() override;
  void itemsTypeHandler(UIButton& tab);
  void itemsItemHandler(UIButton& row);

  // The chosen quest, null when none.
  const std::shared_ptr<QuestVO>& selected() const { return selected_; }
  // The player's quests of a type that are not submitted, in list order; none at all when any
  // quest of the player lacks its table row.
  static VOList<QuestVO> questsOfType(const VOList<QuestVO>& quests, int type);

 protected:
  void loadRhand() override;

 private:
  void refresh();
  void labelTabs();
  void select(const std::shared_ptr<QuestVO>& quest);
  void okHandler();
  UserProxy* user();

  std::shared_ptr<QuestVO> selected_;
  std::shared_ptr<UserProxy> userProxy_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
