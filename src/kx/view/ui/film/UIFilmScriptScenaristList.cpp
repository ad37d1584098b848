/*
 * Shows one scenarist in a row of the chooser and reports a click as a notification that carries
 * the scenarist. A row without a scenarist hides itself and sends nothing.
 */
#include "kx/view/ui/film/UIFilmScriptScenaristList.h"

#include "kx/proxy/util/ScenaristUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/film/FilmScreens.h"
#include "kx/view/ui/film/UIFilmScriptScenaristItem.h"

const BindTable& UIFilmScriptScenaristList::bindTable() const {
  static const BindTable table =
      Binds<UIFilmScriptScenaristList>().KX_BIND(image).KX_BIND(txtName).KX_BIND(itemsType).KX_BIND(btnOK);
  return table;
}

void UIFilmScriptScenaristList::builder() {
  UIBaseControl::builder();
  btnOK->setText(getLang("btnChoose"));
}

void UIFilmScriptScenaristList::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  auto s = scenarist();
  setVisible(s != nullptr);
  if (!s) return;
  image->setHeadID(s->head_id);
  txtName->setText(Lang::plain(s->scenarist_name));
  // Same order as the talents passed to goodAt() below: datas1 goes with talent1, datas4 with
  // talent4. Keep the two lists in step.
  const std::array<std::string, 4> kinds = {getLang("datas1"), getLang("datas2"), getLang("datas3"), getLang("datas4")};
  // The order differs from the writing step: proficiency comes before efficiency here, after it
  // there. A line's position decides which text part shows it.
  const std::vector<std::string> lines = {
      getLang("row1", {filmscreens::goodAt({s->talent1, s->talent2, s->talent3, s->talent4}, kinds)}),
      getLang("row2", {s->talent1}),
      getLang("row3", {s->talent2}),
      getLang("row4", {s->talent3}),
      getLang("row5", {s->talent4}),
      getLang("row6", {ScenaristUtil::getScenaristProficiency(*s)}),
      getLang("row7", {s->efficiency}),
  };
  for (std::size_t i = 0; i < itemsType.size(); ++i) itemsType[i]->setText(i < lines.size() ? lines[i] : "");
}

void UIFilmScriptScenaristList::chooseHandler() {
  // The scenarist itself is the body, since the writing step stores that object in its record.
  if (auto s = scenarist()) AppUtil::send(UIFilmScriptScenaristItem::SELECTED_ITEM, rt::Any(s));
}
