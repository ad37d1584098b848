#pragma once
// The root mediator: owns the root view (the application object), which holds from bottom to
// top the current game state's view, the screen layer and, once made, the tutorial guide. It
// swaps states, relays stage resizes as RESIZE and creates the guide.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/mvc/Mediator.h"

namespace rt {
class DisplayObjectContainer;
class Stage;
}  // namespace rt

class MainMediator : public rt::Mediator {
 public:
  static constexpr const char* NAME = "MainMediator";
  // The guide's class: makes the guide mediator for the root view. Given by the guide's own
  // code; until then INIT_GUIDELINES creates nothing.
  static std::function<std::shared_ptr<rt::Mediator>(std::shared_ptr<rt::DisplayObjectContainer>)> guideClass;

  explicit MainMediator(rt::Any root);

  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void onRegister() override;
  void onRemove() override;

  // The current state mediator, or null.
  const std::shared_ptr<rt::Mediator>& state() const { return state_; }
  std::shared_ptr<rt::DisplayObjectContainer> root() const;

 private:
  void changeState(const rt::Any& body);
  void lockState(bool lock);
  void initGuidelines();
  void listenToStage(rt::Stage* stage);

  std::shared_ptr<rt::Mediator> state_;
  std::shared_ptr<rt::Mediator> guide_;
  std::weak_ptr<rt::DisplayObject> stage_;  // the stage may go first at the end of a run
  std::uint64_t resizeId_ = 0;
  std::uint64_t addedId_ = 0;
};
