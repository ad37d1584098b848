#pragma once
// The registration panel: a name and a password, checked here, then registered and signed in
// through the sign-in state.

#include <memory>

#include "kx/base/ui/KXMediator.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"

class UIReg : public KXMediator {
 public:
  UIReg();

  void setViewComponent(rt::Any view) override;
  void close();

  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtPass = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtTips = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnOK;
  std::shared_ptr<UIButton> btnClear;

 private:
  void okHandler();
};
