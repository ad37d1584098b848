/*
 * Collects a search type, a scout and a street, then starts the search on the server. The first
 * update fills the types and proposes the first type and street; every update proposes a scout.
 * Streets and scouts arrive as notifications, from the pickers or from this screen itself, and end
 * in showStreet and showScout, which keep the choice as well as display it. okHandler refuses
 * until all three choices are set, and the server's reply goes to startRhand, which stores the
 * search in the user's list and tells the other panels.
 */
#include "kx/view/ui/seach/UISeachMain.h"

#include <algorithm>

#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/ModelClock.h"
#include "kx/proxy/util/ProcessCheck.h"
#include "kx/proxy/util/QuestUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/FilterUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/VOUtil.h"
#include "kx/view/ui/seach/SearchRules.h"
#include "kx/view/ui/seach/UISeachActor.h"
#include "kx/view/ui/seach/UISeachLocal.h"
#include "kx/view/ui/seach/UISeachSearcher.h"
#include "runtime/kit/Format.h"
#include "runtime/mvc/Facade.h"

namespace {

constexpr const char* kTimerUpdate = "TimerPanel.Update_Nenu";

void floating(const std::string& text) { AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(text)); }

}  // namespace

UISeachMain::UISeachMain() : UIBase(FILE_NAME, NAME) {}

const BindTable& UISeachMain::bindTable() const {
  static const BindTable table = Binds<UISeachMain>(UIBase::baseTable())
                                     .KX_BIND(itemsType)
                                     .KX_BIND(txtTips)
                                     .KX_BIND(txtMoney)
                                     .KX_BIND(txtMoneyStr)
                                     .KX_BIND(txtTime)
                                     .KX_BIND(txtRole)
                                     .KX_BIND(imgHead)
                                     .KX_BIND(itemsTxt)
                                     .KX_BIND(txtLocal)
                                     .KX_BIND(btnRole)
                                     .KX_BIND(btnLocal)
                                     .KX_BIND(btnList)
                                     .KX_BIND(btnOK);
  return table;
}

// Looked up on first use and then kept. A failed lookup is not remembered, so the next call tries
// again; callers must expect null.
UserProxy* UISeachMain::user() {
  if (!userProxy_ && facade()) userProxy_ = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  return userProxy_.get();
}

std::vector<std::string> UISeachMain::listNotificationInterests() const {
  return {COLSE_SEACHUI, UPDATE_LOCAL, UPDATE_SEARCHER};
}

void UISeachMain::handleNotification(const rt::Notification& note) {
  if (note.getName() == COLSE_SEACHUI) {
    AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
  } else if (note.getName() == UPDATE_LOCAL) {
    showStreet(note.getBody().get<StreetDB>());
  } else if (note.getName() == UPDATE_SEARCHER) {
    showScout(note.getBody().get<SearcherVO>());
  }
}

void UISeachMain::loadRhand() {
  UIBase::loadRhand();
  btnRole->setText(getLang("btn_role"));
  btnLocal->setText(getLang("btn_local"));
  btnList->setText(getLang("list"));
  btnOK->setText(getLang("ok"));
  btnClose3->setText(getLang("clear"));
}

void UISeachMain::update() {
  if (!loaded()) return;
  // The lists are filled once, so a later update keeps the chosen type and street, whereas the
  // scout is proposed anew and replaces an earlier pick.
  if (!filled_) firstShowing();
  proposeScout();
}

void UISeachMain::firstShowing() {
  filled_ = true;
  std::size_t i = 0;
  if (AppUtil::db) {
    for (const auto& [id, row] : AppUtil::db->search()) {
      if (i >= itemsType.size()) break;
      itemsType[i]->setData(rt::Any(std::make_shared<SearchDB>(row)));
      itemsType[i]->setText(row.search_name);
      itemsType[i]->setVisible(true);
      ++i;
    }
  }
  for (std::size_t k = i; k < itemsType.size(); ++k) {
    // With its data removed, a spare button is ignored by chooseType as well as hidden.
    itemsType[k]->setData({});
    itemsType[k]->setVisible(false);
  }
  if (i > 0) chooseType(*itemsType[0]);
  std::shared_ptr<StreetDB> first;
  if (AppUtil::db && !AppUtil::db->street().empty())
    first = std::make_shared<StreetDB>(AppUtil::db->street().begin()->second);
  // Sent even when there is no street: the null body makes showStreet clear the place, and
  // okHandler then asks for one.
  AppUtil::send(UPDATE_LOCAL, rt::Any(first));
}

void UISeachMain::itemsTypeHandler(UIButton& button) { chooseType(button); }

void UISeachMain::chooseType(UIButton& button) {
  auto type = button.data().get<SearchDB>();
  if (!type) return;
  searchDB = type;
  // Every highlight is removed before the new one is set, so exactly one type appears chosen.
  for (const auto& b : itemsType) b->setFilters({});
  button.setFilters(FilterUtil::MOUSE_DOWN());
  txtTips->setText(Lang::plain(type->description));
  txtMoney->setText(SearchRules::costText(*type));
  txtMoneyStr->setText(getLang(SearchRules::costLabelKey(type->search_id)));
}

void UISeachMain::showStreet(const std::shared_ptr<StreetDB>& street) {
  streetDB = street;
  if (!street) {
    txtLocal->setText("");
    return;
  }
  // A street whose city is not in the table still shows, with nothing before the dash.
  std::string city;
  if (AppUtil::db) {
    const auto& cities = AppUtil::db->city();
    if (auto it = cities.find(street->city_id); it != cities.end()) city = it->second.city_name;
  }
  txtLocal->setText(Lang::plain(city + "-" + street->street_name));
}

void UISeachMain::showScout(const std::shared_ptr<SearcherVO>& scout) {
  // Stored even when null, which is what makes okHandler refuse to start without a scout.
  searcherVO = scout;
  if (!scout) {
    txtRole->setText("");
    for (const auto& t : itemsTxt) t->setText("");
    imgHead->setUrl("");
    txtTime->setText(rt::formatDuration(0));
    return;
  }
  txtRole->setText(Lang::plain(scout->searcher_name));
  imgHead->setHeadID(scout->head_id);
  // Four talents, then proficiency, then efficiency as a percentage; the same efficiency also sets
  // the search time below.
  const std::string values[] = {std::to_string(scout->talent1),     std::to_string(scout->talent2),
                                std::to_string(scout->talent3),     std::to_string(scout->talent4),
                                std::to_string(scout->proficiency), std::to_string(scout->efficiency) + "%"};
  for (std::size_t i = 0; i < itemsTxt.size() && i < std::size(values); ++i) itemsTxt[i]->setText(values[i]);
  txtTime->setText(rt::formatDuration(SearchRules::searchSeconds(scout->efficiency)));
}

void UISeachMain::proposeScout() {
  UserProxy* u = user();
  // The server's time is passed along with the scouts, so the proposal can change between two
  // updates.
  auto best = u ? SearchRules::defaultScout(u->searcherList, ModelClock::serverMs()) : nullptr;
  if (best)
    AppUtil::send(UPDATE_SEARCHER, rt::Any(best));
  else
    showScout(nullptr);
}

void UISeachMain::openScouts() {
  AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UISeachSearcher>(), UISeachSearcher::NAME);
}

void UISeachMain::openPlaces() {
  AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UISeachLocal>(rt::Any(streetDB)), UISeachLocal::NAME);
}

void UISeachMain::openResults() {
  AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UISeachActor>(), UISeachActor::NAME);
}

// Reports only the first obstacle found, in the order type, scout, street, then the limit on
// running searches; nothing is sent until all of them pass.
void UISeachMain::okHandler() {
  if (!searchDB) return floating(getLang("empty_search"));
  if (!searcherVO) return floating(getLang("empty_searcher"));
  if (!streetDB) return floating(getLang("empty_street"));
  UserProxy* u = user();
  if (!u) return;
  if (ProcessCheck::full(*u)) return floating(AppUtil::getLang(ProcessCheck::FULL));
  if (!AppUtil::AMF) return;
  // The reply may come after this screen is destroyed. alive_ dies with the screen, so the
  // callback tests this weak pointer before it touches the captured this.
  std::weak_ptr<int> alive = alive_;
  AppUtil::AMF->open(SEARCH, {searchDB->search_id, searcherVO->searcher_sn, streetDB->street_id},
                     [this, alive](const rt::Value& reply) {
                       if (!alive.expired()) startRhand(reply);
                     });
}

std::shared_ptr<SearchVO> UISeachMain::keepSearch(UserProxy& user, const SearchVO& started) {
  auto& list = user.searchList;
  auto it =
      std::find_if(list.begin(), list.end(), [&](const auto& s) { return s && s->search_sn == started.search_sn; });
  if (it != list.end()) {
    **it = started;
    return *it;
  }
  auto record = std::make_shared<SearchVO>(started);
  list.push_back(record);
  return record;
}

void UISeachMain::startRhand(const rt::Value& reply) {
  UserProxy* u = user();
  if (!u) return;
  floating(getLang("tip_searcher_start"));
  // The record comes back from the user's list, so the serial sent below belongs to the search
  // just stored there.
  const auto search = keepSearch(*u, VOUtil::getVO<SearchVO>(reply));
  proposeScout();
  // During the tutorial quest the server is asked to finish the search at once. Success refreshes
  // the results screen and a refusal the timer panel; any other search goes straight to the timer
  // panel. Neither callback uses this screen, so they need no alive_ test.
  if (QuestUtil::currentQuest(u->questList) == GUIDE_QUEST && AppUtil::AMF) {
    // A refused finish leaves the search running with no countdown row and the cap of five
    // undercounting it: the panel rebuilds its list so the search is counted and shown.
    AppUtil::AMF->open(
        INSTANT, {search->search_sn}, [](const rt::Value&) { AppUtil::send(UISeachActor::UPDATE); },
        [](const rt::Value&) { AppUtil::send(kTimerUpdate); }, false);
  } else {
    AppUtil::send(kTimerUpdate);
  }
}
