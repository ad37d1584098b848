/*
 * Four rankings are shown from a cache keyed by type. A tab press leads to choose(), which shows a
 * cached entry that is still valid or asks the server. amfRhand() files the reply under the type
 * it was asked for and shows it only if that type is still selected. show() then switches between
 * the two column layouts, hands the rows to the matching pager, and finds or builds the company's
 * own line. Row records are shared, so a cached row can also serve as the own line.
 */
#include "kx/view/ui/rank/UIRank.h"

#include <algorithm>

#include "kx/base/KXFacade.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/ActorUtil.h"
#include "kx/proxy/util/ModelClock.h"
#include "kx/util/AppUtil.h"
#include "kx/util/VOUtil.h"

namespace {

// The bare pointer carries no share of ownership: use it at once and do not store it.
UserProxy* user() {
  if (!AppUtil::facade) return nullptr;
  return AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME).get();
}

double completionSum(const ActorVO& a) {
  return ActorUtil::getcompletion1(a) + ActorUtil::getcompletion2(a) + ActorUtil::getcompletion3(a) +
         ActorUtil::getcompletion4(a);
}

}  // namespace

UIRank::UIRank() : UIBase(FILE_NAME, NAME) {}

UIRank::~UIRank() = default;

const BindTable& UIRank::bindTable() const {
  static const BindTable table = Binds<UIRank>(UIBase::baseTable())
                                     .KX_BIND(itemsType)
                                     .KX_BIND(itemsThree)
                                     .KX_BIND(itemsTitleThree)
                                     .KX_BIND(itemsFour)
                                     .KX_BIND(itemsFourTitle)
                                     .KX_BIND(myThree)
                                     .KX_BIND(myFour)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtPage)
                                     .drag("threePage", &UIRank::threePage)
                                     .drag("fourPage", &UIRank::fourPage);
  return table;
}

std::vector<std::string> UIRank::listNotificationInterests() const { return {Notis::UPDATE_USER_INFO}; }

void UIRank::handleNotification(const rt::Notification& note) {
  // The rows on screen stay; the next press asks again.
  if (note.getName() == Notis::UPDATE_USER_INFO) cache.clear();
}

void UIRank::loadRhand() {
  UIBase::loadRhand();
  myThree->setFileName(FILE_NAME);
  myFour->setFileName(FILE_NAME);
  for (std::size_t i = 0; i < itemsType.size(); ++i) {
    // Tab numbers start at 1 to match the TYPE_ constants: index 0 becomes TYPE_MONEY and index 3
    // TYPE_ACTOR.
    itemsType[i]->setData(rt::Value(static_cast<int>(i) + 1));
    itemsType[i]->setText(getLang("lab_" + std::to_string(i + 1)));
  }
  // Both pagers must exist before the first tab is chosen below, because show() skips a pager that
  // is null and the rows would not appear.
  threePage = std::make_unique<DragPageUtil>(*this, itemsThree);
  fourPage = std::make_unique<DragPageUtil>(*this, itemsFour);
  if (!itemsType.empty()) itemsTypeHandler(*itemsType[0]);
}

void UIRank::itemsTypeHandler(UIButton& tab) {
  // A tab's frames each hold their own label, so the texts go on after the frame changes.
  for (const auto& t : itemsType) {
    t->setSelected(t.get() == &tab);
    t->setText(getLang("lab_" + std::to_string(t->data().value().toInt())));
  }
  choose(tab.data().value().toInt());
}

// The result points into the cache and is good only until its entry is erased, which
// handleNotification() does for the whole map.
const UIRank::Entry* UIRank::cached(int type, std::int64_t nowMs) const {
  const auto it = cache.find(type);
  if (it == cache.end()) return nullptr;
  // Validity runs to midnight and not for a fixed span: an entry fetched at 23:50 lasts ten
  // minutes, one fetched at 00:10 almost a day. At midnight itself it is already stale.
  if (static_cast<double>(nowMs) >= VOUtil::getTomorrow(static_cast<double>(it->second.timeMs))) return nullptr;
  return &it->second;
}

void UIRank::choose(int type) {
  // Set before any request goes out, since amfRhand() compares the reply's type with it.
  selectedType = type;
  if (const Entry* entry = cached(type, ModelClock::deviceMs())) {
    show(type, *entry);
    return;
  }
  fetch(type);
}

void UIRank::fetch(int type) {
  if (!AppUtil::AMF) return;
  // The weak pointer lets a reply that arrives after the panel is gone be dropped without touching
  // `this`.
  std::weak_ptr<int> alive = alive_;
  // No failure handler: the envelope shows the message, and the rows shown stay.
  AppUtil::AMF->open(GET_RANK, {rt::Value(type)}, [this, alive, type](const rt::Value& data) {
    if (!alive.expired()) amfRhand(type, data);
  });
}

UIRank::Rows UIRank::rowsOf(int type, const rt::Value& data) {
  Rows rows;
  // An empty ranking reaches the handler as the whole envelope: its fields are no rows.
  if (!data.isArray() && !data.isVector()) return rows;
  for (const rt::Value& v : data.values()) {
    if (!v.isMap()) continue;
    auto r = std::make_shared<RankDB>(VOUtil::getVO<RankDB>(v));
    // UIRankItem::columns() picks the column layout by this field, so each row has to carry it.
    r->selectedType = type;
    rows.push_back(std::move(r));
  }
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->rank < b->rank; });
  return rows;
}

void UIRank::amfRhand(int type, const rt::Value& data) {
  // Filed under the ranking asked for: a reply is never taken for another tab's rows.
  Entry& entry = cache[type];
  // A new Entry brings a new row list, so a list handed out earlier for this type is not rewritten
  // in place.
  entry = Entry{};
  *entry.rows = rowsOf(type, data);
  // Taken from the same device clock that choose() passes to cached(); mixing clocks would shift
  // the expiry.
  entry.timeMs = ModelClock::deviceMs();
  // If the player presses tab 1 and then tab 3 before the first reply, the rows of ranking 1 are
  // cached but not drawn over ranking 3.
  if (type == selectedType) show(type, entry);
}

RankDB UIRank::ownRow(int type, const UserProxy& u, const std::string& none) {
  RankDB r;
  r.company_name = u.playerVO.company_name;
  // A rank below 1 makes the line show the "not on the list" text in place of a number.
  r.rank = -1;
  r.selectedType = type;
  switch (type) {
    case TYPE_MONEY:
      r.money = u.playerVO.money;
      break;
    case TYPE_PRESTIGE:
      r.prestige = u.playerVO.prestige;
      break;
    case TYPE_FILM: {
      // The strict comparison below keeps the earliest of films with equal scores; null entries
      // are passed over.
      const FilmVO* best = nullptr;
      for (const auto& f : u.filmList)
        if (f && (!best || f->film_score > best->film_score)) best = f.get();
      r.film_name = best ? best->film_name : none;
      r.film_score = best ? best->film_score : 0;
      break;
    }
    case TYPE_ACTOR: {
      const ActorVO* best = nullptr;
      double bestSum = 0;
      for (const auto& a : u.actorList) {
        if (!a) continue;
        const double sum = completionSum(*a);
        // The first artist is taken whatever its sum, even 0; later ones must exceed it. Sums of
        // 0, 5 and 5 choose the second artist.
        if (!best || sum > bestSum) {
          best = a.get();
          bestSum = sum;
        }
      }
      r.actor_name = best ? best->actor_name : none;
      // The cast drops the fraction: a sum of 87.9 is shown as 87.
      r.score = best ? static_cast<std::int32_t>(bestSum) : 0;
      break;
    }
    default:
      break;
  }
  return r;
}

const RankDB* UIRank::shownOwnRow() const { return own_.get(); }

void UIRank::show(int type, const Entry& entry) {
  const bool four = type == TYPE_FILM || type == TYPE_ACTOR;
  UserProxy* u = user();
  // Cleared first, so that without a player model both own lines end up hidden and not left from
  // the previous tab.
  own_.reset();
  if (u) {
    // The company is recognised by name. When it is on the list, the server's record is used, rank
    // included; otherwise a line is built from the player model.
    const auto found = std::find_if(entry.rows->begin(), entry.rows->end(),
                                    [u](const auto& r) { return r->company_name == u->playerVO.company_name; });
    own_ = found != entry.rows->end() ? *found : std::make_shared<RankDB>(ownRow(type, *u, getLang("not_name")));
  }

  DragPageUtil* used = four ? fourPage.get() : threePage.get();
  DragPageUtil* other = four ? threePage.get() : fourPage.get();
  Items<UIText>& titles = four ? itemsFourTitle : itemsTitleThree;
  Items<UIText>& otherTitles = four ? itemsTitleThree : itemsFourTitle;
  for (const auto& t : otherTitles) t->setVisible(false);
  if (other) {
    // The layout going out of use gives up the page buttons before the other one takes them over.
    other->serveButtons(false);
    other->setVisible(false);
  }
  for (std::size_t i = 0; i < titles.size(); ++i) {
    titles[i]->setVisible(true);
    // Column keys count from 0, unlike the tab labels: the second title of ranking 3 is "tip_3_1".
    titles[i]->setText(getLang("tip_" + std::to_string(type) + "_" + std::to_string(i)));
  }
  if (used) {
    used->setVisible(true);
    used->serveButtons(true);
    used->update(DataList(entry.rows));
  }
  (four ? myThree : myFour)->setData({});
  (four ? myFour : myThree)->setData(own_ ? rt::Any(own_) : rt::Any());
}
