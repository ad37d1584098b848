/*
 * Turns one SearcherVO into the pictures and texts of a row, after the base class has stored the
 * value that data() reads back.
 */
#include "kx/view/ui/seach/UISeachSearcherItem.h"

#include "kx/proxy/vo/SearcherVO.h"
#include "kx/util/Lang.h"

const BindTable& UISeachSearcherItem::bindTable() const {
  static const BindTable table = Binds<UISeachSearcherItem>().KX_BIND(imgHead).KX_BIND(txtName).KX_BIND(itemsTxt);
  return table;
}

void UISeachSearcherItem::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  auto s = data().get<SearcherVO>();
  setVisible(s != nullptr);
  if (!s) return;
  imgHead->setHeadID(s->head_id);
  txtName->setText(Lang::plain(s->searcher_name));
  const std::string values[] = {std::to_string(s->talent1),     std::to_string(s->talent2),
                                std::to_string(s->talent3),     std::to_string(s->talent4),
                                std::to_string(s->proficiency), std::to_string(s->efficiency) + "%"};
  // Stops at the shorter side: with four bound texts only the four talents show, and a seventh
  // text would be left as it was.
  for (std::size_t i = 0; i < itemsTxt.size() && i < std::size(values); ++i) itemsTxt[i]->setText(values[i]);
}
