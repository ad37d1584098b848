/*
 * Declares a screen that takes a film as its data and answers with an actor through a
 * notification, not a return value. The film serves the title and the visibility; the actors come
 * from the player model when update runs.
 */
#pragma once
// The actor chooser of the crew screen: the idle actors, paged.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/FilmVO.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/film/UIFilmChooseActorItem.h"

class UIFilmChooseActor : public UIBase {
 public:
  // UIFilmChoosePeopleList::moreHandler opens this screen by the same literal, so a change here
  // has to be made there too.
  static constexpr const char* NAME = "UIFilChooseActor";
  static constexpr const char* FILE_NAME = "film_choose_actor";
  static constexpr const char* SELECTED_ITEM = "UIFilChooseActor.SELECTED_ITEM";

  UIFilmChooseActor();

  std::shared_ptr<UIButton> btnBack = std::make_shared<UIButton>([this](UIButton&) { close(); });
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  // The paging buttons get no handler here; update hands them to the pager.
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  Items<UIFilmChooseActorItem> itemsLine;

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override { return {SELECTED_ITEM}; }
  void handleNotification(const rt::Notification& note) override;
  // No film: the chooser hides itself.
  void setData(rt::Any value) override;
  void update() override;
  std::shared_ptr<FilmVO> film() const { return data().get<FilmVO>(); }

 private:
  void close();
  // Null until update has run with a film.
  std::unique_ptr<PageUtil> pager_;
};
