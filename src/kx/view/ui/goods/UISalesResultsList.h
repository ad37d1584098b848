#pragma once
// One ended shelf sale or cinema showing of the sales results, in eight lines.

#include <memory>
#include <string>
#include <vector>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"

class UISalesResultsList : public UIBaseControl {
 public:
  static constexpr int GOODS_PICTURE = 2;
  static constexpr int LINES = 8;

  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  Items<UIText> itemsType;

  const BindTable& bindTable() const override;
  void setData(rt::Any value) override;

  // The eight lines of a record (a shelf sale or a showing); none for anything else.
  static std::vector<std::string> lines(const rt::Any& record, const std::string& fileName);
  // A film's stars out of five, with its half ("3.5" for seven of ten).
  static std::string halfStars(int filmScore);
};
