#pragma once
// A stored script in a list: its picture, name, grade, type, theme, scenarist, kind of
// script and stars. The stored-script list and the script choice differ only in the button.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIStar.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/FilmVO.h"

class FilmScriptRow : public UIBaseControl {
 public:
  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  Items<UIText> itemsType;
  std::shared_ptr<UIStar> mcStar = std::make_shared<UIStar>();
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { okHandler(); });

  const BindTable& bindTable() const override;
  void builder() override;
  // None hides the row.
  void setData(rt::Any value) override;
  std::shared_ptr<FilmVO> film() const { return data().get<FilmVO>(); }

 protected:
  virtual void okHandler() = 0;
};
