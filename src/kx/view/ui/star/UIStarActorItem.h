#pragma once
// One actor of the star department's list: head, level, stamina and working state, with the
// way to the sheet, or in book mode the button that teaches the book's talent.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/ActorVO.h"
#include "kx/proxy/vo/ItemVO.h"

class UIStarActorItem : public UIBaseControl {
 public:
  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtLv = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtPower = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtStatus = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btn_detailed = std::make_shared<UIButton>([this](UIButton&) { openSheet(); });
  std::shared_ptr<UIButton> btn_prop = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btn_protection = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btn_cose = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnTalent = std::make_shared<UIButton>([this](UIButton&) { learn(); });
  std::shared_ptr<UIButton> btnTip = std::make_shared<UIButton>();

  const BindTable& bindTable() const override;
  void builder() override;
  // An actor; none hides the row. The book is given first.
  void setData(rt::Any value) override;
  // The talent book of book mode, or none for the normal buttons.
  void setBook(std::shared_ptr<ItemVO> book) { book_ = std::move(book); }

  std::shared_ptr<ActorVO> actor() const { return data().get<ActorVO>(); }
  // Whether the book teaches a talent the actor has not learned; false when the item table
  // does not know the book.
  static bool canLearn(const ActorVO& actor, const ItemVO& book);

 private:
  void openSheet();
  void learn();

  std::shared_ptr<ItemVO> book_;
};
