#pragma once
// The actor strip of the office: the heads of the company's actors, each opening the actor's
// sheet.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/util/DragPageUtil.h"
#include "kx/view/layer/office/ActorIconItem.h"

class UserProxy;

class ActorIconPanel : public UIBaseControl {
 public:
  static constexpr const char* UPDATE_ACTOR_ICON = "ActorIcaonPanel.UPDATE_ACTOR_ICON";
  using UIBaseControl::UIBaseControl;

  std::shared_ptr<UserProxy> userProxy;
  Items<ActorIconItem> itemsActorIcon;
  std::unique_ptr<DragPageUtil> dragPage;
  // Plain marks the drag list shows while actors lie before or after the heads in view.
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();

  void setViewComponent(rt::Any view) override;
  void onRegister() override;
  void onRemove() override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void itemsActorIconHandler(ActorIconItem& item);

  // Hands the current actor list to the drag list, from its first actor.
  void showActors();

  const BindTable& bindTable() const override;
};
