/*
 * Deletes a stored script in three steps: a confirm box, the server call, then, in the reply,
 * removal from the local film list and a notice to the screen that pages the rows.
 */
#include "kx/view/ui/film/UIFilmManagementScriptList.h"

#include <algorithm>

#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/UserProxy.h"
#include "kx/util/AppUtil.h"
#include "kx/view/ui/film/FilmScreens.h"
#include "kx/view/ui/film/UIFilmManagementScript.h"

void UIFilmManagementScriptList::okHandler() {
  auto f = film();
  if (!f) return;
  // Copied by value, because the confirm and the reply run later and must not need this row or its
  // film.
  const int sn = f->film_sn;
  AppUtil::showConfirm(getLang("tip"), [sn](const rt::Any&) {
    if (!AppUtil::AMF) return;
    AppUtil::AMF->open("Vr_film.delete_film", {sn}, [sn](const rt::Value&) {
      if (auto u = filmscreens::user())
        std::erase_if(u->filmList, [sn](const auto& film) { return film && film->film_sn == sn; });
      AppUtil::send(UIFilmManagementScript::UPDATA);
    });
  });
}
