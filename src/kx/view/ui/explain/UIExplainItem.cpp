/*
 * Fills a help row from its page, passing both texts through Lang::plain; a row without a page is
 * hidden and its old texts stay untouched.
 */
#include "kx/view/ui/explain/UIExplainItem.h"

#include "kx/proxy/vo/ExamplesDB.h"
#include "kx/util/Lang.h"

const BindTable& UIExplainItem::bindTable() const {
  static const BindTable table = Binds<UIExplainItem>().KX_BIND(txtTitle).KX_BIND(txtContent);
  return table;
}

void UIExplainItem::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  auto page = data().get<ExamplesDB>();
  setVisible(page != nullptr);
  if (!page) return;
  txtTitle->setText(Lang::plain(page->title));
  txtContent->setText(Lang::plain(page->content));
}
