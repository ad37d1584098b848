#pragma once
// The office layer: the company's office picture, chosen by the president's office level when
// the layer is made and kept for the game state.

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/mvc/Mediator.h"

class KXBitmap;

class OfficeLayerMediator : public rt::Mediator {
 public:
  static constexpr const char* NAME = "OfficeLayerMediator";
  static constexpr const char* PICTURE = "res/img/office/company{0}.jpg";

  // Puts its container at the bottom of `parent` (the game state's view).
  explicit OfficeLayerMediator(const std::shared_ptr<rt::DisplayObjectContainer>& parent);

  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void onRegister() override;
  void onRemove() override;

  std::shared_ptr<rt::Sprite> view() const { return getViewComponent().get<rt::Sprite>(); }

  std::shared_ptr<KXBitmap> bd;

 private:
  void fit(const rt::Any& stage);
};
