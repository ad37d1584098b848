/*
 * Lists the user's searchers whose status is NORMAL and passes the chosen one on. On a loaded
 * screen, update() refills shown_ from UserProxy and builds a new pager over it.
 * itemsListHandler() takes the scout from the row, sends it to UISeachMain and then asks for this
 * screen to be hidden.
 */
#include "kx/view/ui/seach/UISeachSearcher.h"

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/type/SearcherStatus.h"
#include "kx/proxy/util/SearcherUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/view/ui/seach/UISeachMain.h"
#include "runtime/mvc/Facade.h"

UISeachSearcher::UISeachSearcher() : UIBase(FILE_NAME, NAME) {}

const BindTable& UISeachSearcher::bindTable() const {
  static const BindTable table =
      Binds<UISeachSearcher>(UIBase::baseTable()).KX_BIND(itemsList).KX_BIND(btnUp).KX_BIND(btnDown).KX_BIND(txtPage);
  return table;
}

void UISeachSearcher::loadRhand() {
  UIBase::loadRhand();
  btnClose3->setText(getLang("clear"));
}

void UISeachSearcher::update() {
  if (!loaded()) return;
  // Without a user model the list stays empty, and the pager is still built over it.
  shown_->clear();
  if (auto u = facade() ? facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr)
    for (const auto& s : u->searcherList)
      if (s && SearcherUtil::getStatus(*s) == SearcherStatus::NORMAL) shown_->push_back(s);
  pageUtil_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsList, DataList(shown_));
}

void UISeachSearcher::itemsListHandler(UISeachSearcherItem& row) {
  auto scout = row.data().get<SearcherVO>();
  if (!scout) return;
  AppUtil::send(UISeachMain::UPDATE_SEARCHER, rt::Any(scout));
  AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
}
