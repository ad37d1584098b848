/*
 * Presents one scenarist with a choose button, taking everything it shows from the data set on it,
 * so the same row can be filled again for another page.
 */
#pragma once
// One idle scenarist in the scenarist chooser.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/ScenaristVO.h"

class UIFilmScriptScenaristList : public UIBaseControl {
 public:
  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  Items<UIText> itemsType;
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { chooseHandler(); });

  const BindTable& bindTable() const override;
  void builder() override;
  // None hides the row.
  void setData(rt::Any value) override;
  // Read from the row's data on each call, so no second copy can go stale; null for an empty row.
  std::shared_ptr<ScenaristVO> scenarist() const { return data().get<ScenaristVO>(); }

 private:
  void chooseHandler();
};
