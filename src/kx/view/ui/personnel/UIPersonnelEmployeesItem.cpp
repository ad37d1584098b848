/*
 * Shows one employee in a roster row and carries out the dismissal. setData finds which of the
 * four record types it was given, gathers that kind's figures and passes them to show, which pairs
 * them with captions by position. The dismiss button asks for confirmation first, then dismiss
 * calls the server method for the person's type. On success the person leaves the player model,
 * and two notes make the roster and the actor icons follow.
 */
#include "kx/view/ui/personnel/UIPersonnelEmployeesItem.h"

#include <algorithm>
#include <charconv>

#include "kx/base/KXFacade.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/util/ActorUtil.h"
#include "kx/proxy/util/DirectoryUtil.h"
#include "kx/proxy/util/ScenaristUtil.h"
#include "kx/proxy/util/SearcherUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/layer/office/ActorIconPanel.h"
#include "kx/view/ui/personnel/UIPersonnelEmployeesList.h"
#include "runtime/mvc/Facade.h"

namespace {

constexpr int KIND_DIRECTOR = 1;
constexpr int KIND_SCENARIST = 2;
constexpr int KIND_ACTOR = 3;
constexpr int KIND_SEARCHER = 5;

// to_chars without a precision gives the shortest text that reads back as the same double,
// whatever the locale: 1.5 stays "1.5" and 2.0 becomes "2".
std::string plainNumber(double v) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return {buf, res.ptr};
}

// The raw pointer keeps nothing alive, so fetch it anew for each use and do not store it. Null
// without a facade or proxy.
UserProxy* user() {
  if (!AppUtil::facade) return nullptr;
  return AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME).get();
}

// Looks for the very object first and falls back to the serial, because a reloaded list holds new
// objects for the same people. Null entries are skipped in the second pass, and at most one record
// is erased. The person itself must not be null.
template <class T, class Sn>
bool removeRecord(VOList<T>& list, const std::shared_ptr<T>& person, Sn T::*serial) {
  auto it = std::find(list.begin(), list.end(), person);
  if (it == list.end())
    it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r && (*r).*serial == (*person).*serial; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace

const BindTable& UIPersonnelEmployeesItem::bindTable() const {
  static const BindTable table = Binds<UIPersonnelEmployeesItem>()
                                     .KX_BIND(txtName)
                                     .KX_BIND(mcStar)
                                     .KX_BIND(image)
                                     .KX_BIND(itemsType)
                                     .KX_BIND(itemsTxt)
                                     .KX_BIND(btnRenewal)
                                     .KX_BIND(btnDismiss)
                                     .KX_BIND(btnProp);
  return table;
}

void UIPersonnelEmployeesItem::builder() {
  UIBaseControl::builder();
  btnRenewal->setText(getLang("btn_renewal"));
  btnDismiss->setText(getLang("btn_dismiss"));
  btnProp->setText(getLang("btn_prop"));
  btnRenewal->setEnable(false);
  btnProp->setEnable(false);
}

void UIPersonnelEmployeesItem::show(int kind, const std::string& name, int stars,
                                    const std::vector<std::string>& values) {
  txtName->setText(Lang::plain(name));
  mcStar->setValue(stars);
  // The package decides how many text fields there are, so both loops run over the fields and
  // blank the surplus: with ten caption fields the tenth stays empty.
  for (std::size_t n = 0; n < itemsType.size(); ++n)
    itemsType[n]->setText(n < LINES ? getLang("itemsType_" + std::to_string(kind) + "_" + std::to_string(n + 1)) : "");
  for (std::size_t n = 0; n < itemsTxt.size(); ++n) itemsTxt[n]->setText(n < values.size() ? values[n] : "");
}

void UIPersonnelEmployeesItem::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  const rt::Any& d = data();
  auto a = d.get<ActorVO>();
  auto dir = d.get<DirectorVO>();
  auto sc = d.get<ScenaristVO>();
  auto se = d.get<SearcherVO>();
  // An empty row, or one with a record of another type, is hidden and keeps its old texts.
  if (!a && !dir && !sc && !se) {
    setVisible(false);
    return;
  }
  setVisible(true);
  const std::string salary = getLang("tip_determined");
  const std::string shape = getLang("tip_shape");
  const std::string contract = getLang("tip_contract");
  // The order must match captions 1 to 9: the figures go talent1, talent3, proficiency, salary,
  // shape, then talent2, talent4, efficiency, contract. Moving one entry puts the figures after it
  // under the wrong captions.
  auto staff = [&](const auto& r, int proficiency) {
    return std::vector<std::string>{
        std::to_string(r.talent1), std::to_string(r.talent3), std::to_string(proficiency),        salary,  shape,
        std::to_string(r.talent2), std::to_string(r.talent4), std::to_string(r.efficiency) + "%", contract};
  };
  if (dir) {
    image->setHeadID(dir->head_id);
    show(KIND_DIRECTOR, dir->director_name, DirectoryUtil::getStar(*dir),
         staff(*dir, DirectoryUtil::getDirectoryProficiency(*dir)));
  } else if (sc) {
    image->setHeadID(sc->head_id);
    show(KIND_SCENARIST, sc->scenarist_name, DirectoryUtil::getStar(*sc),
         staff(*sc, ScenaristUtil::getScenaristProficiency(*sc)));
  } else if (a) {
    image->setHeadID(a->head_id);
    // Actors have no proficiency or efficiency here: growth takes the third line and the status
    // text the eighth.
    show(KIND_ACTOR, a->actor_name, ActorUtil::getActorStar(*a),
         {std::to_string(ActorUtil::get_talent(*a, 1)), std::to_string(ActorUtil::get_talent(*a, 3)),
          plainNumber(a->growth), salary, shape, std::to_string(ActorUtil::get_talent(*a, 2)),
          std::to_string(ActorUtil::get_talent(*a, 4)), ActorUtil::getActorStatus(*a), contract});
  } else {
    image->setHeadID(se->head_id);
    show(KIND_SEARCHER, se->searcher_name, DirectoryUtil::getStar(*se),
         {std::to_string(se->talent1), std::to_string(se->talent3),
          std::to_string(SearcherUtil::getSearcherProficiency(*se)), SearcherUtil::getStatusName(*se), "",
          std::to_string(se->talent2), std::to_string(se->talent4), std::to_string(se->efficiency) + "%", contract});
  }
}

void UIPersonnelEmployeesItem::dismissHandler() {
  if (data().isNone()) return;
  // The dialog can outlive the row, so its callback tests alive_ before touching this.
  std::weak_ptr<int> alive = alive_;
  AppUtil::showConfirm(getLang("tip"), [this, alive](const rt::Any&) {
    if (!alive.expired()) dismiss();
  });
}

// The record's type selects the list to search; an empty value or another type gives false.
bool UIPersonnelEmployeesItem::removeFrom(UserProxy& u, const rt::Any& person) {
  if (auto a = person.get<ActorVO>()) return removeRecord(u.actorList, a, &ActorVO::actor_sn);
  if (auto d = person.get<DirectorVO>()) return removeRecord(u.directorList, d, &DirectorVO::director_sn);
  if (auto s = person.get<ScenaristVO>()) return removeRecord(u.scenaristList, s, &ScenaristVO::scenarist_sn);
  if (auto s = person.get<SearcherVO>()) return removeRecord(u.searcherList, s, &SearcherVO::searcher_sn);
  return false;
}

void UIPersonnelEmployeesItem::dismiss() {
  // The person asked about, even if the row shows another one by the time the reply comes.
  const rt::Any person = data();
  std::string method;
  int sn = 0;
  // The roster's tab index counted from 0, as UPDATE_DATA expects; the roster adds 1, so an
  // actor's 2 presses tab 3.
  int index = 0;
  if (auto a = person.get<ActorVO>()) {
    method = "Vr_worker.dismiss_actor";
    sn = a->actor_sn;
    index = 2;
  } else if (auto d = person.get<DirectorVO>()) {
    method = "Vr_worker.dismiss_director";
    sn = d->director_sn;
    index = 0;
  } else if (auto s = person.get<ScenaristVO>()) {
    method = "Vr_worker.dismiss_scenarist";
    sn = s->scenarist_sn;
    index = 1;
  } else if (auto c = person.get<SearcherVO>()) {
    method = "Vr_worker.dismiss_searcher";
    sn = c->searcher_sn;
    index = 3;
  }
  // Without a known record type or a connection nothing is sent and the model stays as it is.
  if (method.empty() || !AppUtil::AMF) return;
  AppUtil::AMF->open(
      method, {sn},
      [person, index](const rt::Value&) {
        // The record is removed before the notes go out, because the roster rereads the player
        // model on UPDATE_DATA and would otherwise list the person again. The callback captures no
        // this, so it completes even if the row is gone by then. A failed call changes nothing.
        if (UserProxy* u = user()) removeFrom(*u, person);
        AppUtil::send(UIPersonnelEmployeesList::UPDATE_DATA, rt::Value(index));
        AppUtil::send(ActorIconPanel::UPDATE_ACTOR_ICON);
      },
      [](const rt::Value&) {});
}
