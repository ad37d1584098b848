#pragma once
// What the five department hubs share: numbered buttons, the department's status lines in the
// top bar's left panel at each showing, the secretary's tip at the first two showings for a
// company on this device, closing on the way back to the office, and the office's plain
// background once the hub is hidden. A hub gives its lines, its buttons and its counter key.

#include <memory>
#include <string>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIMovieClip.h"

class UserProxy;

class UIDepartmentHub : public UIBase {
 public:
  // `counterKey` is followed by the company's player_id in local storage; `tip` is a text
  // reference.
  UIDepartmentHub(std::string fileName, std::string name, std::string counterKey, std::string tip);

  Items<UIButton> itemsButton;
  std::shared_ptr<UIMovieClip> secretary = std::make_shared<UIMovieClip>();

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void update() override;
  void hide() override;
  void itemsButtonHandler(UIButton& button);

  // The status text and the tip, as at a showing.
  void refresh();
  // The lines joined by "\n".
  std::string statusText() const;
  // How often this company has seen the tip on this device.
  int counter() const;
  std::string counterName() const;

 protected:
  // Lines from top to bottom, texts already resolved.
  virtual std::vector<std::string> statusLines() const = 0;
  // Button n of itemsButton1, itemsButton2, ... was pressed.
  virtual void buttonHandler(int number) = 0;
  // Notifications besides the common ones on which the hub refreshes, also while hidden.
  virtual std::vector<std::string> refreshInterests() const { return {}; }

  void loadRhand() override;
  std::shared_ptr<UserProxy> user() const;

 private:
  std::string counterKey_;
  std::string tip_;
};
