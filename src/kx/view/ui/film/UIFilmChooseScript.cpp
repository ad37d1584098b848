/*
 * Lets the player pick one stored script for shooting. update pages the films whose status is
 * SCRIPT_PUT; a row's button sends CHOOSE, and handleNotification swaps this screen for the crew
 * screen with that film as its data.
 */
#include "kx/view/ui/film/UIFilmChooseScript.h"

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/FilmStatus.h"
#include "kx/util/AppUtil.h"
#include "kx/view/ui/film/FilmScreens.h"

UIFilmChooseScript::UIFilmChooseScript() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIFilmChooseScript::bindTable() const {
  static const BindTable table = Binds<UIFilmChooseScript>(UIBase::baseTable())
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtPage)
                                     .KX_BIND(itemsLine);
  return table;
}

void UIFilmChooseScript::update() {
  auto u = filmscreens::user();
  auto stored = u ? filmscreens::films(*u, FilmStatus::SCRIPT_PUT) : std::make_shared<VOList<FilmVO>>();
  pager_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(stored));
}

void UIFilmChooseScript::handleNotification(const rt::Notification& note) {
  auto film = note.getBody().get<FilmVO>();
  // Without a film this screen stays open, since the crew screen would only hide itself.
  if (!film) return;
  filmscreens::hide(NAME);
  filmscreens::show("film_choose_people", rt::Any(film));
}
