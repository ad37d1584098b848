#pragma once
// Script wizard, step 1: the film type, as far as the president's office level allows.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/view/ui/film/MakefilmVO.h"

class UIFilmScriptType : public UIBase {
 public:
  static constexpr const char* NAME = "film_script_type";
  static constexpr const char* FILE_NAME = NAME;

  UIFilmScriptType();

  Items<UIButton> itemsType;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>([this](UIButton&) { nextHandler(); });

  // One record for every run of the wizard, made when the step is built.
  std::shared_ptr<MakefilmVO> makefilmVO;

  const BindTable& bindTable() const override;
  // The record step 2 hands back is the step's own: nothing to take.
  void setData(rt::Any) override {}
  void update() override;
  void itemsTypeHandler(UIButton& button);

 protected:
  void loadRhand() override;

 private:
  // Every type button without highlight and enabled by its row's level.
  void resetButtons();
  void nextHandler();
};
