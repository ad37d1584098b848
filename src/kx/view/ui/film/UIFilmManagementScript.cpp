/*
 * Pages the stored scripts, which are the films whose status is SCRIPT_PUT. fill reads them from
 * the player model on each call and builds a new pager over them.
 */
#include "kx/view/ui/film/UIFilmManagementScript.h"

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/FilmStatus.h"
#include "kx/view/ui/film/FilmScreens.h"

UIFilmManagementScript::UIFilmManagementScript() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIFilmManagementScript::bindTable() const {
  static const BindTable table = Binds<UIFilmManagementScript>(UIBase::baseTable())
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtPage)
                                     .KX_BIND(itemsLine);
  return table;
}

void UIFilmManagementScript::fill() {
  // A call before loading is dropped, not remembered, so the list needs another fill afterwards.
  if (!loaded()) return;
  auto u = filmscreens::user();
  // A missing user gives an empty list, not a null one.
  auto stored = u ? filmscreens::films(*u, FilmStatus::SCRIPT_PUT) : std::make_shared<VOList<FilmVO>>();
  pager_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(stored));
}
