#pragma once
// The results badge of the top bar: the count of due unread results and the way into the
// inbox. It counts when its view is set and when the results or the player change; time
// passing alone does not recount.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/VOList.h"
#include "kx/proxy/vo/ResultVO.h"

class UserProxy;

class ResultPanel : public UIBaseControl {
 public:
  static constexpr const char* UPDATE_ZERO = "ResultPanel.UPDATE_ZERO";
  using UIBaseControl::UIBaseControl;

  std::shared_ptr<UIText> txtResult = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnResult = std::make_shared<UIButton>([](UIButton&) { showInbox(); });

  void setViewComponent(rt::Any view) override;
  const BindTable& bindTable() const override;
  void onRegister() override;
  void onRemove() override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;

  // The results due at `serverSeconds` that are not read.
  static int countDue(const VOList<ResultVO>& results, double serverSeconds);

 private:
  static void showInbox();
  void recount();
  void showCount(int n);

  std::shared_ptr<UserProxy> userProxy;
};
