/*
 * Fills a paged list with the showings that belong to the pressed tab. Opening the screen presses
 * the first tab; a press either takes the company's own list from the user proxy at once or asks
 * the server for the cinema's list, and both ways end in fill(), which filters by tab and server
 * time and gives the rows to a new pager. The tab and the request number are set before either way
 * is taken, since fill() and late replies read them.
 */
#include "kx/view/ui/city/UICinemaShowPut.h"

#include <utility>

#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/UserProxy.h"
#include "kx/util/AppUtil.h"
#include "kx/view/ui/city/CinemaUtil.h"
#include "runtime/mvc/Facade.h"

UICinemaShowPut::UICinemaShowPut() : UIBase(FILE_NAME, NAME) {}

const BindTable& UICinemaShowPut::bindTable() const {
  static const BindTable table = Binds<UICinemaShowPut>(UIBase::baseTable())
                                     .KX_BIND(itemsType)
                                     .KX_BIND(itemsLine)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtPage);
  return table;
}

UserProxy* UICinemaShowPut::user() {
  // Looked up on first need and then kept; it stays null while there is no facade, so callers test
  // the result.
  if (!userProxy_ && facade()) userProxy_ = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  return userProxy_.get();
}

void UICinemaShowPut::loadRhand() {
  UIBase::loadRhand();
  for (std::size_t i = 0; i < itemsType.size(); ++i) {
    itemsType[i]->setData(rt::Value(static_cast<int>(i) + 1));
    itemsType[i]->setText(getLang("tab_" + std::to_string(i + 1)));
  }
  pressFirst();
  fresh_ = true;
}

// The layer runs this after every showing, the first one too, which the load has served.
void UICinemaShowPut::update() {
  if (!std::exchange(fresh_, false)) pressFirst();
}

void UICinemaShowPut::pressFirst() {
  if (itemsType.empty()) return;
  itemsTypeHandler(*itemsType[0]);
}

void UICinemaShowPut::itemsTypeHandler(UIButton& tab) {
  for (std::size_t i = 0; i < itemsType.size(); ++i) {
    itemsType[i]->setSelected(itemsType[i].get() == &tab);
    // Each frame of a tab has its own label field, so a tab that turns is labelled again.
    itemsType[i]->setText(getLang("tab_" + std::to_string(i + 1)));
  }
  tab_ = tab.data().value().toInt();
  // Counted up for the company's tab too, so that a cinema list still on its way cannot replace
  // that tab's rows when it arrives.
  const int request = ++request_;
  if (tab_ == TAB_MINE) {
    UserProxy* u = user();
    fill(u ? u->playbroadcastList : VOList<FilmBroadcastSellVO>());
    return;
  }
  const auto street = CinemaUtil::street(data());
  const auto cinema = street ? CinemaUtil::cinemaOf(street->street_id) : std::nullopt;
  if (!cinema || !AppUtil::AMF) {
    // Without a cinema or a connection the list is emptied, or the previous tab's rows would stay
    // under the new tab.
    fill({});
    return;
  }
  std::weak_ptr<int> alive = alive_;
  AppUtil::AMF->open("Vr_film.get_building_broadcast_list", {cinema->street_building_id},
                     [this, alive, request](const rt::Value& reply) {
                       if (!alive.expired() && request == request_) getStreetHandler(reply);
                     });
}

void UICinemaShowPut::getStreetHandler(const rt::Value& reply) { fill(CinemaUtil::showings(reply)); }

VOList<FilmBroadcastSellVO> UICinemaShowPut::kept(const VOList<FilmBroadcastSellVO>& records, int tab,
                                                  double nowSeconds, const std::string& company) {
  VOList<FilmBroadcastSellVO> out;
  for (const auto& r : records) {
    if (!r) continue;
    // Written into the shared record, so the name remains there for later calls; this happens
    // before the filter, thus also for records the tab then drops.
    if (r->company_name.empty()) r->company_name = company;
    const auto w = CinemaUtil::window(r->event_time - nowSeconds);
    if (w == CinemaUtil::Window::Over) continue;
    // TAB_MINE matches neither test and so keeps whatever is not over.
    if ((tab == TAB_RUNNING && w != CinemaUtil::Window::Running) ||
        (tab == TAB_BOOKED && w != CinemaUtil::Window::Booked))
      continue;
    out.push_back(r);
  }
  return out;
}

void UICinemaShowPut::fill(const VOList<FilmBroadcastSellVO>& records) {
  if (!loaded()) return;
  UserProxy* u = user();
  *shown_ = kept(records, tab_, AppUtil::severTime.seconds(), u ? u->playerVO.company_name : std::string());
  // The rows must know the tab before they get records, because their setData() formats the texts
  // at once by the row's mode.
  AppUtil::send(UICinemaShowPutItem::SELECTED, rt::Value(tab_));
  pager_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(shown_));
}
