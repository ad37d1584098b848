#pragma once
// The game state: holds the office. Its top bar and its two layers, the office and the
// department floor, are registered here once they exist; the layer notifications switch
// between the two layers.

#include <memory>
#include <vector>

#include "kx/view/state/GameState.h"
#include "runtime/mvc/Mediator.h"

class UserProxy;

class GameMediator : public rt::Mediator {
 public:
  static constexpr const char* NAME = "GameMediator";
  GameMediator();

  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void onRegister() override;
  void onRemove() override;

  std::shared_ptr<GameState> view() const { return getViewComponent().get<GameState>(); }

  std::shared_ptr<UserProxy> userProxy;
  std::shared_ptr<rt::Mediator> top;              // the top bar
  std::shared_ptr<rt::Mediator> office;           // the office layer
  std::shared_ptr<rt::Mediator> officePresident;  // the department-floor layer

 private:
  void showLayer(const std::shared_ptr<rt::Mediator>& shown);
};
