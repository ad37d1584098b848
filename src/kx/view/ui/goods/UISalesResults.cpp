/*
 * Pages through ended sales and showings and collects their gains with one button. setData()
 * copies the given records into records_, which the pager reads and okHandler() sorts by type to
 * decide which server calls are needed. The first reply runs collect(), which hides the screen,
 * shows a message and takes the noted records out of the player model.
 */
#include "kx/view/ui/goods/UISalesResults.h"

#include <algorithm>

#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "runtime/mvc/Facade.h"

namespace {

// Removes the very record, searched from the end, once at most.
template <class T>
void removeOne(VOList<T>& list, const std::shared_ptr<T>& record) {
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (*it == record) {
      // A reverse iterator's base() lies one place past its element, so the next iterator's base()
      // is the element itself. Returning at once matters, as the erase invalidates the iterators.
      list.erase(std::next(it).base());
      return;
    }
  }
}

}  // namespace

UISalesResults::UISalesResults() : UIBase(FILE_NAME, NAME) {}

const BindTable& UISalesResults::bindTable() const {
  static const BindTable table = Binds<UISalesResults>(UIBase::baseTable())
                                     .KX_BIND(itemsLine)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtPage)
                                     .KX_BIND(btnOK);
  return table;
}

void UISalesResults::onRegister() {
  UIBase::onRegister();
  if (facade()) userProxy = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
}

void UISalesResults::setData(rt::Any value) {
  // Read before the value is moved into the base. Data of another type gives an empty list.
  auto given = value.get<Records>();
  *records_ = given ? *given : Records();
  UIBase::setData(std::move(value));
}

void UISalesResults::loadRhand() {
  UIBase::loadRhand();
  btnOK->setText(getLang("btnOK"));
  list();
}

void UISalesResults::update() { list(); }

void UISalesResults::list() {
  if (!loaded()) return;
  pager_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(records_));
}

void UISalesResults::okHandler() {
  // Notes the records present at the moment of the click, so collect() removes just these even if
  // the screen is given other data before the reply.
  removeList.clear();
  bool showings = false;
  bool sales = false;
  for (const rt::Any& r : *records_) {
    if (r.is<FilmBroadcastSellVO>()) {
      showings = true;
      removeList.push_back(r);
    } else if (r.is<FilmProduceSellVO>()) {
      sales = true;
      removeList.push_back(r);
    }
  }
  if (!AppUtil::AMF) return;
  std::weak_ptr<int> alive = alive_;
  auto collectStep = [this, alive](const rt::Value&) {
    if (!alive.expired()) collect();
  };
  // Showings and sales have separate calls, and each is made only if such a record is present.
  // With sales alone, their own reply runs the collect step.
  if (showings) AppUtil::AMF->open("Vr_film.receive_broadcast_gain", {}, collectStep);
  // Calls run in the order made, so the collect step runs once, on the first reply.
  if (sales) AppUtil::AMF->open("Vr_film.receive_sell_gain", {}, showings ? AMFConnect::Handler() : collectStep);
}

void UISalesResults::collect() {
  AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
  AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(getLang("playtip")));
  if (!userProxy && facade()) userProxy = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  if (!userProxy) return;
  // Records are matched by pointer, not by content, so they must be the model's own objects; a
  // copy would match nothing and leave the model as it was.
  for (const rt::Any& r : removeList) {
    if (auto show = r.get<FilmBroadcastSellVO>()) {
      removeOne(userProxy->playbroadcastList, show);
    } else if (auto sell = r.get<FilmProduceSellVO>()) {
      removeOne(userProxy->playerSellList, sell);
    }
  }
}
