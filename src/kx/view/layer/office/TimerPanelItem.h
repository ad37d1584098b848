#pragma once
// One row of the countdown panel: the running process it holds, counted down on the server
// clock, with the diamond price of finishing it at once.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/UserProxy.h"

class TimerPanelItem : public UIBaseControl {
 public:
  using Trigger = UserProxy::Trigger;

  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtContent1 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtContent2 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtContent3 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtContent4 = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) {
    if (speedHandler) speedHandler(*this);
  });

  std::int32_t price = 0;
  // The panel's player model, for the position text.
  std::shared_ptr<UserProxy> userProxy;
  // The panel's speed-up, called by btnOK.
  std::function<void(TimerPanelItem&)> speedHandler;
  // Applies the end of a process that this row's check found ended.
  std::function<void(TimerPanelItem&, const Trigger&)> endHandler;

  const BindTable& bindTable() const override;
  // A Trigger shows the row with its button and empty texts; none hides it.
  void setData(rt::Any value) override;
  const std::optional<Trigger>& process() const { return process_; }

  // Counts the process down to `now` (server seconds); true when it has ended and its end has
  // been applied.
  bool updateTime(double now);
  // Empties the texts and hides the row.
  void clear();

 private:
  std::optional<Trigger> process_;
};
