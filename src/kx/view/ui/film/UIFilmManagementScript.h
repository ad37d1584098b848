/*
 * Lists the stored scripts and refills its rows on either of two triggers, a plain update() or the
 * UPDATA notification, both of which end in fill(). The rows send UPDATA themselves after a
 * delete, so they need no pointer back to this screen.
 */
#pragma once
// The stored scripts, paged, each with its delete button.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/film/UIFilmManagementScriptList.h"

class UIFilmManagementScript : public UIBase {
 public:
  static constexpr const char* NAME = "film_management_script";
  static constexpr const char* FILE_NAME = NAME;
  static constexpr const char* UPDATA = "film_management_script.UPDATA";

  UIFilmManagementScript();

  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  Items<UIFilmManagementScriptList> itemsLine;

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override { return {UPDATA}; }
  // The body is not looked at: UPDATA is a bare request to refill.
  void handleNotification(const rt::Notification&) override { fill(); }
  void update() override { fill(); }

 private:
  void fill();
  std::unique_ptr<PageUtil> pager_;
};
