#pragma once
// The department floor: the floor picture, or the room of the department whose door was
// taken, and the doors panel over it.

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/mvc/Mediator.h"

class KXBitmap;
class CenterPresidentMediator;

class PresidentLayerMediator : public rt::Mediator {
 public:
  static constexpr const char* NAME = "PresidentLayerMediator";
  static constexpr const char* FLOOR = "res/img/office/bg_1.jpg";
  static constexpr const char* ROOM = "res/img/office/dpm_{0}.jpg";

  // Puts its container at the bottom of `parent` (the game state's view).
  explicit PresidentLayerMediator(const std::shared_ptr<rt::DisplayObjectContainer>& parent);

  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void onRegister() override;
  void onRemove() override;

  std::shared_ptr<rt::Sprite> view() const { return getViewComponent().get<rt::Sprite>(); }

  std::shared_ptr<KXBitmap> bd;
  std::shared_ptr<CenterPresidentMediator> center;
};
