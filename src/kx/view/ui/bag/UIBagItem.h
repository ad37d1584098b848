#pragma once
// One stack of the bag: the item's picture, name, description and quantity, its deletion, and
// for a talent book its use on an actor.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/ItemVO.h"

class UIBagItem : public UIBaseControl {
 public:
  static constexpr int TALENT_BOOK = 5;

  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtContent = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtCount = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnDel = std::make_shared<UIButton>([this](UIButton&) { confirmDelete(); });
  std::shared_ptr<UIButton> btnUse = std::make_shared<UIButton>([this](UIButton&) { use(); });

  const BindTable& bindTable() const override;
  void builder() override;
  // A stack of the player's item list (the model's own record), or nothing to hide the row.
  void setData(rt::Any value) override;

  std::shared_ptr<ItemVO> stack() const { return data().get<ItemVO>(); }

 private:
  void use();
  void confirmDelete();
  static void deleteStack(int itemSn, int itemType);
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
