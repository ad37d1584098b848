/*
 * Sends the row's film as CHOOSE; an empty row sends nothing.
 */
#include "kx/view/ui/film/UIFilmChooseScriptList.h"

#include "kx/util/AppUtil.h"
#include "kx/view/ui/film/UIFilmChooseScript.h"

void UIFilmChooseScriptList::okHandler() {
  if (auto f = film()) AppUtil::send(UIFilmChooseScript::CHOOSE, rt::Any(f));
}
