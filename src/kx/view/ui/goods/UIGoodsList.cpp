/*
 * Lists the player's films of status FILM_ISSUE, a page at a time, under a row of tabs. Choosing a
 * tab, an UPDATE_DATA note and update() all end in list(), which filters the model's filmList for
 * the chosen tab and builds a pager over the result. Nothing is listed before the layout has
 * loaded; loadRhand() then numbers the tabs and chooses the first, which makes the first listing.
 */
#include "kx/view/ui/goods/UIGoodsList.h"

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/FilmStatus.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/QuestUtil.h"
#include "kx/util/AppUtil.h"
#include "runtime/mvc/Facade.h"

UIGoodsList::UIGoodsList() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIGoodsList::bindTable() const {
  static const BindTable table = Binds<UIGoodsList>(UIBase::baseTable())
                                     .KX_BIND(itemsType)
                                     .KX_BIND(itemsLine)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtPage);
  return table;
}

std::vector<std::string> UIGoodsList::listNotificationInterests() const { return {UPDATE_DATA, CLOSE_MENU}; }

void UIGoodsList::handleNotification(const rt::Notification& note) {
  if (note.getName() == UPDATE_DATA) {
    list();
  } else if (note.getName() == CLOSE_MENU) {
    close();
  }
}

void UIGoodsList::onRegister() {
  UIBase::onRegister();
  if (facade()) userProxy = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
}

void UIGoodsList::loadRhand() {
  UIBase::loadRhand();
  // The numbers start at 1 to match TAB_ALL and TAB_FILM, and must be set before
  // itemsTypeHandler() reads one back.
  for (std::size_t i = 0; i < itemsType.size(); ++i) itemsType[i]->setData(rt::Value(static_cast<int>(i) + 1));
  labelTabs();
  if (!itemsType.empty()) {
    itemsType[0]->setSelected(true);
    itemsTypeHandler(*itemsType[0]);
  }
}

void UIGoodsList::update() { list(); }

void UIGoodsList::itemsTypeHandler(UIButton& tab) {
  for (const auto& t : itemsType) t->setSelected(t.get() == &tab);
  labelTabs();
  selectedType = tab.data().value().toInt();
  list();
}

// Each frame of a tab has its own label field, so a tab that turns is labelled again.
void UIGoodsList::labelTabs() {
  for (std::size_t i = 0; i < itemsType.size(); ++i) itemsType[i]->setText(getLang("type_" + std::to_string(i + 1)));
}

VOList<FilmVO> UIGoodsList::listed(const VOList<FilmVO>& films, int tab) {
  VOList<FilmVO> out;
  // Issued films appear on tabs 1 and 3; tab 2, for example, gives an empty list.
  if (tab != TAB_ALL && tab != TAB_FILM) return out;
  for (const auto& f : films)
    if (f && f->status == FilmStatus::FILM_ISSUE) out.push_back(f);
  return out;
}

void UIGoodsList::list() {
  if (!loaded()) return;
  // Looks the proxy up again in case there was no facade or proxy yet at onRegister(); with none,
  // the list is simply empty.
  if (!userProxy && facade()) userProxy = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  *shown_ = userProxy ? listed(userProxy->filmList, selectedType) : VOList<FilmVO>();
  // The vector behind shown_ was refilled in place, so holders of shown() see the new films, while
  // the pager is made afresh for them.
  pager_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(shown_));
}

void UIGoodsList::btnCloseHandler(UIButton&) { close(); }

void UIGoodsList::close() {
  AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
  if (userProxy && QuestUtil::newGuide(userProxy->questList)) AppUtil::send("TimerPanel.Update_Nenu");
}
