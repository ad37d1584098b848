/*
 * Lets the player pick a theme and writes it, with the resulting grade, into the record handed
 * over by step 1. Buttons and theme rows are paired by index in both loadRhand() and
 * resetButtons(). The next button is off until a theme is clicked, and leave() passes the same
 * record on in either direction before it clears the step for the next visit.
 */
#include "kx/view/ui/film/UIFilmScriptTheme.h"

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/util/DepartmentUtil.h"
#include "kx/proxy/util/FilmUtil.h"
#include "kx/util/FilterUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/film/FilmScreens.h"

UIFilmScriptTheme::UIFilmScriptTheme() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIFilmScriptTheme::bindTable() const {
  static const BindTable table = Binds<UIFilmScriptTheme>(UIBase::baseTable())
                                     .KX_BIND(itemsType)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtType)
                                     .KX_BIND(txtTheme)
                                     .KX_BIND(txtGroup);
  return table;
}

void UIFilmScriptTheme::setData(rt::Any value) {
  UIBase::setData(std::move(value));
  if (!record()) {
    setVisible(false);
    return;
  }
  setVisible(true);
  // The record may still hold a theme from an earlier visit, yet a new click is asked for before
  // going on.
  btnDown->setEnable(false);
}

void UIFilmScriptTheme::loadRhand() {
  UIBase::loadRhand();
  const auto rows = filmscreens::themeRows();
  for (std::size_t i = 0; i < itemsType.size(); ++i) {
    const auto& b = itemsType[i];
    b->setVisible(i < rows.size());
    if (i >= rows.size()) continue;
    b->setText(Lang::plain(rows[i].theme_name));
    // The theme number travels on the button, from where itemsTypeHandler() reads it back.
    b->setData(rt::Any(rt::Value(rows[i].film_theme)));
  }
  resetButtons();
  btnUp->setText(getLang("btnUp"));
  btnDown->setText(getLang("btnDown"));
  btnDown->setEnable(false);
  txtType->setText("");
  txtTheme->setText("");
  txtGroup->setText("");
  if (!record()) setVisible(false);
}

void UIFilmScriptTheme::resetButtons() {
  const auto u = filmscreens::user();
  // Without a user the level counts as 0.
  const int level = u ? DepartmentUtil::presidentLevel(u->playerVO) : 0;
  const auto rows = filmscreens::themeRows();
  for (std::size_t i = 0; i < itemsType.size() && i < rows.size(); ++i)
    itemsType[i]->setEnable(filmscreens::opened(rows[i].need_level, level));
}

void UIFilmScriptTheme::itemsTypeHandler(UIButton& button) {
  resetButtons();
  // Comes after the reset, which also covers the clicked button.
  button.setFilters(FilterUtil::MOUSE_DOWN());
  btnDown->setEnable(true);
  auto r = record();
  if (!r) return;
  r->film_theme = button.data().value().toInt();
  // Needs the theme just stored, so it must follow that line.
  r->film_group = FilmUtil::getFilmGroup(r->film_type, r->film_theme);
  txtType->setText(Lang::plain(FilmUtil::getFilmType(r->film_type)));
  txtTheme->setText(Lang::plain(FilmUtil::getFilmTheme(r->film_theme)));
  txtGroup->setText(Lang::plain(r->film_group));
}

void UIFilmScriptTheme::leave(const char* next) {
  // Reads the record before the hide, so the next step gets it whatever hiding does to this one.
  filmscreens::show(next, rt::Any(record()));
  filmscreens::hide(NAME);
  resetButtons();
  btnDown->setEnable(false);
}
