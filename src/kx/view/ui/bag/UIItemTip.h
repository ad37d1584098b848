#pragma once
// A small popup with an item's or a prize's name, picture and description.

#include <memory>
#include <string>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"

class UIItemTip : public UIBase {
 public:
  static constexpr const char* NAME = "UIItemTip";
  static constexpr const char* FILE_NAME = "item_tip";

  UIItemTip();

  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtContent = std::make_shared<UIText>();
  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();

  // The tip's data: an object {name, image, content}, `image` a reward code or an item picture
  // number. Openers that may not include this header build the same object themselves.
  static rt::Value record(const std::string& name, int image, const std::string& content);

  const BindTable& bindTable() const override;
  void update() override;

 protected:
  void loadRhand() override;

 private:
  void show();
};
