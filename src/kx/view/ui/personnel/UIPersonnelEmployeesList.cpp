/*
 * Lists the company's staff by tab, straight from the player model. Tab buttons, notes and update
 * all end in press, which marks the tab, copies that tab's records into shown_ and builds a new
 * pager over them. Nothing is fetched from the server here, so a change in the model becomes
 * visible with the next press.
 */
#include "kx/view/ui/personnel/UIPersonnelEmployeesList.h"

#include "kx/control/UpdateUserCommand.h"
#include "kx/proxy/UserProxy.h"
#include "runtime/mvc/Facade.h"

namespace {

// Keeps the list's order and drops null entries, so no row is spent on them.
template <class T>
void append(std::vector<rt::Any>& out, const VOList<T>& list) {
  for (const auto& r : list)
    if (r) out.emplace_back(r);
}

}  // namespace

UIPersonnelEmployeesList::UIPersonnelEmployeesList() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIPersonnelEmployeesList::bindTable() const {
  static const BindTable table = Binds<UIPersonnelEmployeesList>(UIBase::baseTable())
                                     .KX_BIND(itemsType)
                                     .KX_BIND(itemsLine)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtPage);
  return table;
}

std::vector<std::string> UIPersonnelEmployeesList::listNotificationInterests() const {
  using U = UpdateUserCommand;
  return {UPDATE_DATA, U::UPDATE_ACTOR_LIST, U::UPDATE_DIRECTOR_LIST, U::UPDATE_SEARCHER_LIST, U::UPDATE_SEARCH_LIST};
}

void UIPersonnelEmployeesList::handleNotification(const rt::Notification& note) {
  if (note.getName() == UPDATE_DATA) {
    const rt::Value& index = note.getBody().value();
    // The body counts from 0 and the tabs from 1, so 2 presses the actor tab. A body that is not a
    // number is ignored.
    if (index.isNumber()) press(index.toInt() + 1);
    return;
  }
  press(TAB_ACTOR);
}

void UIPersonnelEmployeesList::loadRhand() {
  UIBase::loadRhand();
  for (std::size_t i = 0; i < itemsType.size(); ++i) {
    itemsType[i]->setData(rt::Value(static_cast<int>(i) + 1));
    itemsType[i]->setText(getLang("tab_" + std::to_string(i + 1)));
  }
}

void UIPersonnelEmployeesList::update() { press(TAB_ACTOR); }

void UIPersonnelEmployeesList::itemsTypeHandler(UIButton& tab) { press(tab.data().value().toInt()); }

void UIPersonnelEmployeesList::press(int tab) {
  // Notes can arrive before the screen is loaded; they are dropped, and update presses a tab
  // later.
  if (!loaded() || tab < TAB_DIRECTOR || tab > TAB_SEARCHER) return;
  selectedType = tab;
  for (const auto& t : itemsType) {
    t->setSelected(t->data().value().toInt() == tab);
    t->setText(getLang("tab_" + std::to_string(t->data().value().toInt())));
  }
  // The vector behind shown_ is refilled in place, so holders of the pointer from shown() see the
  // new list. Without a player model it becomes empty.
  auto u = facade() ? facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
  *shown_ = u ? listed(*u, tab) : std::vector<rt::Any>();
  pager_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(shown_));
}

std::vector<rt::Any> UIPersonnelEmployeesList::listed(const UserProxy& user, int tab) {
  std::vector<rt::Any> out;
  switch (tab) {
    case TAB_DIRECTOR:
      append(out, user.directorList);
      break;
    case TAB_SCENARIST:
      append(out, user.scenaristList);
      break;
    case TAB_ACTOR:
      append(out, user.actorList);
      break;
    case TAB_SEARCHER:
      append(out, user.searcherList);
      break;
    default:
      break;
  }
  return out;
}
