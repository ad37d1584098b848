#pragma once
// One person of the staff roster: head, name, stars, nine figure lines by kind, and the
// dismiss button; renewal and items are not offered.

#include <memory>
#include <string>
#include <vector>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIStar.h"
#include "kx/base/ui/UIText.h"

class UserProxy;

class UIPersonnelEmployeesItem : public UIBaseControl {
 public:
  static constexpr std::size_t LINES = 9;

  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIStar> mcStar = std::make_shared<UIStar>();
  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  Items<UIText> itemsType;
  Items<UIText> itemsTxt;
  std::shared_ptr<UIButton> btnRenewal = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDismiss = std::make_shared<UIButton>([this](UIButton&) { dismissHandler(); });
  std::shared_ptr<UIButton> btnProp = std::make_shared<UIButton>();

  const BindTable& bindTable() const override;
  void builder() override;
  void setData(rt::Any value) override;

  // Takes the dismissed person out of the player model: the very record, or, when the list was
  // reloaded meanwhile, the record of the same serial. False when neither is there.
  static bool removeFrom(UserProxy& user, const rt::Any& person);

 private:
  void show(int kind, const std::string& name, int stars, const std::vector<std::string>& values);
  void dismissHandler();
  void dismiss();
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
