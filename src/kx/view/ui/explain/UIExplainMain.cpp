/*
 * Refills one shared page list from the examples table and builds a new PageUtil over it, on
 * loading and on each later update.
 */
#include "kx/view/ui/explain/UIExplainMain.h"

#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"

UIExplainMain::UIExplainMain() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIExplainMain::bindTable() const {
  static const BindTable table =
      Binds<UIExplainMain>(UIBase::baseTable()).KX_BIND(itemsLine).KX_BIND(btnUp).KX_BIND(btnDown).KX_BIND(txtPage);
  return table;
}

void UIExplainMain::loadRhand() {
  UIBase::loadRhand();
  showPages();
}

// Updates before loading are skipped, since loadRhand does the first fill itself.
void UIExplainMain::update() {
  if (loaded()) showPages();
}

void UIExplainMain::showPages() {
  *pages_ = AppUtil::db ? pagesOf(AppUtil::db->examples()) : std::vector<ExamplesDB>{};
  pageUtil_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(pages_));
}
