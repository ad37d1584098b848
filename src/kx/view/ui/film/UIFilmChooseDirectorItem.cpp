/*
 * Fills one row of the director chooser and sends its director when the button is pressed. The
 * row's data links the two steps: setData stores the director and chooseHandler reads it back.
 */
#include "kx/view/ui/film/UIFilmChooseDirectorItem.h"

#include "kx/proxy/util/DirectoryUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/film/FilmScreens.h"
#include "kx/view/ui/film/UIFilmChooseDirector.h"

const BindTable& UIFilmChooseDirectorItem::bindTable() const {
  static const BindTable table =
      Binds<UIFilmChooseDirectorItem>().KX_BIND(image).KX_BIND(txtName).KX_BIND(itemsType).KX_BIND(btnOK);
  return table;
}

void UIFilmChooseDirectorItem::builder() {
  UIBaseControl::builder();
  btnOK->setText(getLang("btnChoose"));
}

void UIFilmChooseDirectorItem::setData(rt::Any value) {
  // Has to run before director(), which reads data().
  UIBaseControl::setData(std::move(value));
  auto d = director();
  setVisible(d != nullptr);
  if (!d) return;
  image->setHeadID(d->head_id);
  txtName->setText(Lang::plain(d->director_name));
  const std::array<std::string, 4> kinds = {getLang("datas1"), getLang("datas2"), getLang("datas3"), getLang("datas4")};
  // The four talents give the strengths in row1 and are then listed one by one. Talents of 30, 80,
  // 50 and 10 name kinds 2 and 3 in row1.
  const std::vector<std::string> lines = {
      getLang("row1", {filmscreens::goodAt({d->talent1, d->talent2, d->talent3, d->talent4}, kinds)}),
      getLang("row2", {d->talent1}),
      getLang("row3", {d->talent2}),
      getLang("row4", {d->talent3}),
      getLang("row5", {d->talent4}),
      getLang("row6", {DirectoryUtil::getDirectoryProficiency(*d)}),
      getLang("row7", {d->efficiency}),
  };
  // With eight fields the last is blanked; with five, row6 and row7 are not shown.
  for (std::size_t i = 0; i < itemsType.size(); ++i) itemsType[i]->setText(i < lines.size() ? lines[i] : "");
}

// A press on a row that holds no director sends nothing.
void UIFilmChooseDirectorItem::chooseHandler() {
  if (auto d = director()) AppUtil::send(UIFilmChooseDirector::SELECTED_ITEM, rt::Any(d));
}
