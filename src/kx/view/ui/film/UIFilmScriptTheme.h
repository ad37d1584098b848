/*
 * Holds the theme step between type and scenarist. It owns no record of its own: record() looks
 * into the data set by the step before, so changes made here are seen by each step sharing that
 * record.
 */
#pragma once
// Script wizard, step 2: the theme, and the grade the type and theme make together.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/view/ui/film/MakefilmVO.h"

class UIFilmScriptTheme : public UIBase {
 public:
  static constexpr const char* NAME = "film_script_theme";
  static constexpr const char* FILE_NAME = NAME;

  UIFilmScriptTheme();

  Items<UIButton> itemsType;
  // Both buttons leave the same way with the same record; only the target differs. The names are
  // literals and must match the NAME of the target screens.
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>([this](UIButton&) { leave("film_script_type"); });
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>([this](UIButton&) { leave("film_script_scenarist"); });
  std::shared_ptr<UIText> txtType = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtTheme = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtGroup = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  // No record: the step hides itself.
  void setData(rt::Any value) override;
  void itemsTypeHandler(UIButton& button);
  // Null when the data holds no MakefilmVO.
  std::shared_ptr<MakefilmVO> record() const { return data().get<MakefilmVO>(); }

 protected:
  void loadRhand() override;

 private:
  void resetButtons();
  void leave(const char* next);
};
