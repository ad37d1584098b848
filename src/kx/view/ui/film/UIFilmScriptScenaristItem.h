/*
 * Offers the idle scenarists for choice and sits between the rows and the writing step. It listens
 * for the rows' SELECTED_ITEM, while update() sets the texts and rebuilds the pager that fills the
 * rows.
 */
#pragma once
// The scenarist chooser: the idle scenarists, paged; a choice goes back to the writing step.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/film/UIFilmScriptScenaristList.h"

class UIFilmScriptScenaristItem : public UIBase {
 public:
  // The writing step opens this screen by the same text written out as a literal, so both must
  // change together.
  static constexpr const char* NAME = "film_script_scenaristlist";
  static constexpr const char* FILE_NAME = NAME;
  static constexpr const char* SELECTED_ITEM = "film_script_scenaristlist.SELECTED_ITEM";

  UIFilmScriptScenaristItem();

  std::shared_ptr<UIButton> btnBack = std::make_shared<UIButton>([this](UIButton&) { close(); });
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  Items<UIFilmScriptScenaristList> itemsLine;

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void update() override;

 private:
  void close();
  // Owned here and replaced on each update(); it works on the buttons, page text and rows above.
  std::unique_ptr<PageUtil> pager_;
};
