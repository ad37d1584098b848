#pragma once
// Naming a written script: the script waiting for its name (status 0) is stored under the
// typed name, or handed at once to the script choice for shooting.

#include <memory>
#include <string>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIStar.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/FilmVO.h"

class UIFilmScriptScore : public UIBase {
 public:
  static constexpr const char* NAME = "film_script_score";
  static constexpr const char* FILE_NAME = NAME;
  // In double-byte units, after the white space at both ends is removed.
  static constexpr int MAX_NAME_UNITS = 24;

  UIFilmScriptScore();

  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>([this](UIButton&) { finish(true); });
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>([this](UIButton&) { finish(false); });
  std::shared_ptr<UIButton> btnAuto = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtTip = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  Items<UIText> itemsType;
  std::shared_ptr<UIStar> mcStar1 = std::make_shared<UIStar>();

  // The script shown, null when no film waits for its name.
  std::shared_ptr<FilmVO> film;

  const BindTable& bindTable() const override;
  void update() override;
  std::string defaultName() const;

  // White space at both ends removed.
  static std::string trimmed(std::string_view text);

 protected:
  void loadRhand() override;

 private:
  void pressName();
  void finish(bool shootNow);
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
