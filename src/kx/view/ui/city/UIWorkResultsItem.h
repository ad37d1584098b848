#pragma once
// One line of the results inbox: the picture of the job, search or CD, three coloured lines
// (what ended, the server's wording, when) and the button that jumps to the screen concerned.

#include <memory>
#include <string>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"

struct ResultVO;

class UIWorkResultsItem : public UIBaseControl {
 public:
  static constexpr const char* UNREAD_COLOR = "#00ff00";
  static constexpr const char* READ_COLOR = "#ffffff";

  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  Items<UIText> itemsType;
  std::shared_ptr<UIButton> btnOther1 = std::make_shared<UIButton>([this](UIButton&) { jump(); });

  const BindTable& bindTable() const override;
  // A ResultVO shows the row; anything else hides it.
  void setData(rt::Any value) override;

  // The screen a result of that type jumps to; "" for another type.
  static const char* jumpTarget(int resultType);

 private:
  void jump();
  void show(const ResultVO& result);
  void setLine(std::size_t index, const std::string& text);
};
