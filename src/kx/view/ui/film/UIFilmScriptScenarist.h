#pragma once
// Script wizard, step 3: the scenarist who writes the script, picked for the type and grade
// or chosen by the player, and the start of the writing.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"
#include "kx/view/ui/film/MakefilmVO.h"

class UIFilmScriptScenarist : public UIBase {
 public:
  static constexpr const char* NAME = "film_script_scenarist";
  static constexpr const char* FILE_NAME = NAME;
  static constexpr const char* SELECT_SCENARIST = "UIFilmScriptScenarist.SELECT_SCENARIST";

  UIFilmScriptScenarist();

  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  std::shared_ptr<UIImage> bj_image = std::make_shared<UIImage>();
  std::shared_ptr<UIText> txtTheme = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtType = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtGroup = std::make_shared<UIText>();
  Items<UIText> itemsType;
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { chooseHandler(); });
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>([this](UIButton&) { backHandler(); });
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>([this](UIButton&) { writeHandler(); });

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  // No record: the step hides itself; a record is filled with the automatic pick.
  void setData(rt::Any value) override;
  std::shared_ptr<MakefilmVO> record() const { return data().get<MakefilmVO>(); }

 protected:
  void loadRhand() override;

 private:
  void fill();
  // The record's scenarist, or the empty state when there is none to write with.
  void showScenarist();
  void chooseHandler();
  void backHandler();
  void writeHandler();
};
