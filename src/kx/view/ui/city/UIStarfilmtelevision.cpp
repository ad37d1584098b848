/*
 * Sorts the jobs of the work table into tabs and pages the chosen tab over the rows. Loading
 * numbers and labels the tabs and then opens the first one through the same handler a press uses.
 * The handler marks the tab, labels the tabs again and has chooseTab rebuild the list and its
 * pager.
 */
#include "kx/view/ui/city/UIStarfilmtelevision.h"

#include <algorithm>
#include <string>

#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"

namespace {

constexpr int kTabs = 3;

}  // namespace

UIStarfilmtelevision::UIStarfilmtelevision() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIStarfilmtelevision::bindTable() const {
  static const BindTable table = Binds<UIStarfilmtelevision>(UIBase::baseTable())
                                     .KX_BIND(itemsType)
                                     .KX_BIND(itemsLine)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtPage)
                                     .KX_BIND(txtContent)
                                     .KX_BIND(txtTip);
  return table;
}

std::vector<std::string> UIStarfilmtelevision::listNotificationInterests() const { return {CLOSE_UI}; }

void UIStarfilmtelevision::handleNotification(const rt::Notification&) {
  AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
}

void UIStarfilmtelevision::loadRhand() {
  UIBase::loadRhand();
  // The 1-based number stored on a tab is the work_type it lists, read back in itemsTypeHandler.
  for (std::size_t i = 0; i < itemsType.size(); ++i) itemsType[i]->setData(rt::Value(static_cast<int>(i) + 1));
  labelTabs();
  txtContent->setText(getLang("tabContent"));
  if (!itemsType.empty()) {
    itemsType[0]->setSelected(true);
    itemsTypeHandler(*itemsType[0]);
  }
}

// Each frame of a tab has its own label field, so a tab that turns is labelled again.
void UIStarfilmtelevision::labelTabs() {
  for (std::size_t i = 0; i < itemsType.size() && i < kTabs; ++i)
    itemsType[i]->setText(getLang("tab_" + std::to_string(i + 1)));
}

void UIStarfilmtelevision::itemsTypeHandler(UIButton& tab) {
  // Tabs are compared by address, so exactly the pressed one ends up selected.
  for (const auto& t : itemsType) t->setSelected(t.get() == &tab);
  labelTabs();
  chooseTab(tab.data().value().toInt());
}

void UIStarfilmtelevision::chooseTab(int type) {
  selectedType = type;
  // A number outside 1 to 3 gets no level hint; the job list is still filtered by it.
  txtTip->setText(type >= 1 && type <= kTabs ? getLang("tab_level_" + std::to_string(type)) : "");
  *shown_ = AppUtil::db ? jobsOf(AppUtil::db->work(), type) : std::vector<WorkDB>{};
  // A new pager is made for each tab, after the list it pages has been replaced.
  pageUtil_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(shown_));
}
