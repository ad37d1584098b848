#pragma once
// The doors of the department floor: five buttons over the floor picture, each opening its
// department's hub. The doors step aside while a hub is open and come back when it closes.

#include <memory>
#include <string>
#include <vector>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"

class KXLoader;

class CenterPresidentMediator : public UIBaseControl {
 public:
  static constexpr const char* PACKAGE = "president";
  // The hub behind each door, door 1 first.
  static const std::vector<std::string>& hubs();

  // Loads its package once registered; the doors go into `parent` when it is in.
  explicit CenterPresidentMediator(const std::shared_ptr<rt::DisplayObjectContainer>& parent);

  Items<UIButton> itemsLine;
  void itemsLineHandler(UIButton& door);

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void onRegister() override;
  void onRemove() override;

  // The package's own frame size, 0 until it is in.
  double frameWidth() const { return frameWidth_; }
  double frameHeight() const { return frameHeight_; }

 private:
  void load();
  void swfRhand(const std::shared_ptr<KXLoader>& art);
  void centre(const rt::Any& stage);

  std::weak_ptr<rt::DisplayObjectContainer> parent_;
  std::shared_ptr<KXLoader> art_;
  double frameWidth_ = 0;
  double frameHeight_ = 0;
};
