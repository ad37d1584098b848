#pragma once
// One idle actor of the studio's picker: head, name and the talent, proficiency, stamina,
// completion and level lines of the job's skill.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/ActorVO.h"

class UISelectedFilmTelevisionItem : public UIBaseControl {
 public:
  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  Items<UIText> itemsTxt;
  Items<UIText> itemsType;
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { choose(); });
  int awardType = 0;  // the skill of the job, 1 to 4

  const BindTable& bindTable() const override;
  void builder() override;
  // An ActorVO shows the row; anything else hides it.
  void setData(rt::Any value) override;

 private:
  void choose();
};
