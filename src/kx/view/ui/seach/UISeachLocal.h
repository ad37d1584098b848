#pragma once
// The place picker: up to three cities, each with its streets; a street becomes the launch
// screen's place.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"

class UISeachLocal : public UIBase {
 public:
  static constexpr const char* NAME = "UISeachLocal";
  static constexpr const char* FILE_NAME = "seach_local";

  UISeachLocal();

  Items<UIText> itemsTxt;
  Items<UIButton> itemsA;
  Items<UIButton> itemsB;
  Items<UIButton> itemsC;

  const BindTable& bindTable() const override;
  void itemsAHandler(UIButton& button) { choose(button); }
  void itemsBHandler(UIButton& button) { choose(button); }
  void itemsCHandler(UIButton& button) { choose(button); }

 protected:
  void loadRhand() override;

 private:
  void fill();
  void choose(UIButton& button);
};
