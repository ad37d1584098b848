/*
 * Draws one stored script as a row: a null film hides it, otherwise the film's fields become six
 * text lines beside a picture and stars. The button's action is left to the subclass through
 * okHandler.
 */
#include "kx/view/ui/film/FilmScriptRow.h"

#include "kx/proxy/util/FilmUtil.h"
#include "kx/util/Lang.h"

const BindTable& FilmScriptRow::bindTable() const {
  static const BindTable table =
      Binds<FilmScriptRow>().KX_BIND(image).KX_BIND(itemsType).KX_BIND(mcStar).KX_BIND(btnOK);
  return table;
}

void FilmScriptRow::builder() {
  UIBaseControl::builder();
  btnOK->setText(getLang("btnOK"));
}

void FilmScriptRow::setData(rt::Any value) {
  // film() reads data(), so the base call that takes the value has to come first.
  UIBaseControl::setData(std::move(value));
  auto f = film();
  setVisible(f != nullptr);
  if (!f) return;
  image->setOther(2);
  const std::vector<std::string> lines = {
      getLang("row1", {Lang::plain(f->film_name)}),
      getLang("row2", {Lang::plain(FilmUtil::getFilmGroup(f->film_type, f->film_theme))}),
      getLang("row3", {Lang::plain(FilmUtil::getFilmType(f->film_type))}),
      getLang("row4", {Lang::plain(FilmUtil::getFilmTheme(f->film_theme))}),
      getLang("row5", {Lang::plain(f->scenarist)}),
      getLang("row6", {getLang(f->is_epic != 0 ? "ScriptType1" : "ScriptType2")}),
  };
  // Fields past the sixth line are blanked; with fewer than six fields the last lines are not
  // shown.
  for (std::size_t i = 0; i < itemsType.size(); ++i) itemsType[i]->setText(i < lines.size() ? lines[i] : "");
  mcStar->setValue(FilmUtil::getscreenplayStar(f->screenplay_score));
}
