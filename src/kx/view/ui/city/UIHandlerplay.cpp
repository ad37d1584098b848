/*
 * Lists the films in stock page by page and places one in the street's cinema when a row sends
 * CLICK_PUTIN. putIn() makes the request; its reply becomes a new showing in the user proxy, after
 * which the list and the count are drawn again. The monthly limit is not tested here, as the row
 * does that before it sends the notice.
 */
#include "kx/view/ui/city/UIHandlerplay.h"

#include <cmath>

#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/VOUtil.h"
#include "kx/view/ui/city/CinemaUtil.h"
#include "runtime/mvc/Facade.h"

UIHandlerplay::UIHandlerplay() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIHandlerplay::bindTable() const {
  static const BindTable table = Binds<UIHandlerplay>(UIBase::baseTable())
                                     .KX_BIND(itemsLine)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtPage)
                                     .KX_BIND(txtTip);
  return table;
}

std::vector<std::string> UIHandlerplay::listNotificationInterests() const { return {CLICK_PUTIN}; }

void UIHandlerplay::handleNotification(const rt::Notification& note) {
  // A body that holds no film gives null and is ignored.
  if (auto film = note.getBody().get<FilmVO>()) putIn(*film);
}

UserProxy* UIHandlerplay::user() {
  if (!userProxy_ && facade()) userProxy_ = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  return userProxy_.get();
}

void UIHandlerplay::update() { list(); }

VOList<FilmVO> UIHandlerplay::stocked(const VOList<FilmVO>& films) {
  VOList<FilmVO> out;
  for (const auto& f : films)
    if (f && f->paramount_quantity > 0) out.push_back(f);
  return out;
}

int UIHandlerplay::placed(const VOList<FilmBroadcastSellVO>& showings, double nowSeconds) {
  // At 100.7 the second is 100: a showing that ends at 100 is over, while one that ends at 101
  // counts.
  const double second = std::floor(nowSeconds);
  int n = 0;
  for (const auto& s : showings)
    if (s && s->event_time > second) ++n;
  return n;
}

void UIHandlerplay::list() {
  if (!loaded()) return;
  UserProxy* u = user();
  *shown_ = u ? stocked(u->filmList) : VOList<FilmVO>();
  // Built anew after shown_ has been refilled, as the pager is given that shared list.
  pager_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(shown_));
  const int n = u ? placed(u->playbroadcastList, AppUtil::severTime.seconds()) : 0;
  txtTip->setText(getLang("txtTip", {n}));
}

void UIHandlerplay::putIn(const FilmVO& film) {
  const auto street = CinemaUtil::street(data());
  const auto cinema = street ? CinemaUtil::cinemaOf(street->street_id) : std::nullopt;
  // The cinema is looked up for each placement; without one, or without a connection, the press
  // has no effect.
  if (!cinema || !AppUtil::AMF) return;
  std::weak_ptr<int> alive = alive_;
  AppUtil::AMF->open("Vr_film.broadcast_film", {cinema->street_building_id, film.film_sn},
                     [this, alive](const rt::Value& reply) {
                       if (!alive.expired()) getbroadcast_film(reply);
                     });
}

void UIHandlerplay::getbroadcast_film(const rt::Value& reply) {
  // Added before list() runs, so the count in txtTip already includes the new showing. Without a
  // user proxy the record is dropped, but both notices below still go out.
  if (UserProxy* u = user())
    u->playbroadcastList.push_back(std::make_shared<FilmBroadcastSellVO>(VOUtil::getVO<FilmBroadcastSellVO>(reply)));
  list();
  AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(getLang("tip")));
  AppUtil::send(UserProxy::LEFT_SHOW_INFO);
}
