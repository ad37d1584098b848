/*
 * Starts the script wizard: offers the film types, stores the chosen one in a record and hands
 * that record to the theme step. The record is made once in loadRhand() and passed by shared
 * pointer, so later steps write into the same object.
 */
#include "kx/view/ui/film/UIFilmScriptType.h"

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/util/DepartmentUtil.h"
#include "kx/util/FilterUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/film/FilmScreens.h"

UIFilmScriptType::UIFilmScriptType() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIFilmScriptType::bindTable() const {
  static const BindTable table =
      Binds<UIFilmScriptType>(UIBase::baseTable()).KX_BIND(itemsType).KX_BIND(btnUp).KX_BIND(btnDown);
  return table;
}

void UIFilmScriptType::loadRhand() {
  UIBase::loadRhand();
  makefilmVO = std::make_shared<MakefilmVO>();
  const auto rows = filmscreens::typeRows();
  for (std::size_t i = 0; i < itemsType.size(); ++i) {
    const auto& b = itemsType[i];
    // With eight buttons and six rows, buttons 6 and 7 are hidden and get no text or data.
    b->setVisible(i < rows.size());
    if (i >= rows.size()) continue;
    b->setText(Lang::plain(rows[i].type_name));
    b->setData(rt::Any(rt::Value(rows[i].film_type)));
  }
  resetButtons();
  btnUp->setText(getLang("btnUp"));
  btnDown->setText(getLang("btnDown"));
}

void UIFilmScriptType::resetButtons() {
  const auto u = filmscreens::user();
  const int level = u ? DepartmentUtil::presidentLevel(u->playerVO) : 0;
  const auto rows = filmscreens::typeRows();
  // Button i belongs to row i, so this must use the same row order as loadRhand().
  for (std::size_t i = 0; i < itemsType.size() && i < rows.size(); ++i)
    itemsType[i]->setEnable(filmscreens::opened(rows[i].need_level, level));
}

void UIFilmScriptType::update() {
  // The first step has nothing to go back to, so this button stays off; the next one waits for a
  // click on a type.
  btnUp->setEnable(false);
  btnDown->setEnable(false);
  resetButtons();
}

void UIFilmScriptType::itemsTypeHandler(UIButton& button) {
  resetButtons();
  btnDown->setEnable(true);
  if (makefilmVO) makefilmVO->film_type = button.data().value().toInt();
  button.setFilters(FilterUtil::MOUSE_DOWN());
}

void UIFilmScriptType::nextHandler() {
  filmscreens::show("film_script_theme", rt::Any(makefilmVO));
  filmscreens::hide(NAME);
  resetButtons();
}
