/*
 * Declares a list screen that needs no film passed in: update reads the scripts from the player
 * model, and the choice comes back from a row as a notification.
 */
#pragma once
// The script choice: the stored scripts, paged; a choice goes on to the crew screen.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/film/UIFilmChooseScriptList.h"

class UIFilmChooseScript : public UIBase {
 public:
  // UIFilmMain and the crew screen's back button open this screen by the same literal.
  static constexpr const char* NAME = "film_choose_script";
  static constexpr const char* FILE_NAME = NAME;
  static constexpr const char* CHOOSE = "film_choose_script.UPDATA";

  UIFilmChooseScript();

  // The paging buttons get no handler here; update hands them to the pager.
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  Items<UIFilmChooseScriptList> itemsLine;

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override { return {CHOOSE}; }
  void handleNotification(const rt::Notification& note) override;
  void update() override;

 private:
  std::unique_ptr<PageUtil> pager_;
};
