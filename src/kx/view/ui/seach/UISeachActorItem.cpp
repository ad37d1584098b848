/*
 * Fills one result row from its SearchVO and decides what its button opens: the item dialog, the
 * negotiation dialog or nothing. setData stores the data, stops the previous countdown and hands a
 * search to show, which resets the row and records the choice in action_, with the actor's table
 * row in actor_. For a negotiable actor show also starts the row's timer, and every tick works out
 * the time left afresh from the server clock until the window closes. okHandler later combines
 * action_ and actor_ with the stored search, so the three must describe the same result.
 */
#include "kx/view/ui/seach/UISeachActorItem.h"

#include "kx/base/KXFacade.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/type/SearchStatus.h"
#include "kx/proxy/type/SearchType.h"
#include "kx/proxy/util/ActorUtil.h"
#include "kx/proxy/util/ModelClock.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/TweenUtil.h"
#include "kx/view/ui/seach/SearchRules.h"
#include "kx/view/ui/seach/UISeachActorTalk.h"
#include "kx/view/ui/seach/UISeachActorView.h"
#include "runtime/kit/Format.h"
#include "runtime/mvc/Facade.h"

UISeachActorItem::~UISeachActorItem() = default;

const BindTable& UISeachActorItem::bindTable() const {
  static const BindTable table = Binds<UISeachActorItem>()
                                     .KX_BIND(imgHead)
                                     .KX_BIND(txtName)
                                     .KX_BIND(mcStar)
                                     .KX_BIND(itemsLab)
                                     .KX_BIND(itemsTxt)
                                     .KX_BIND(itemsEvent)
                                     .KX_BIND(txtTime)
                                     .KX_BIND(btnOK)
                                     .KX_BIND(btnOther1)
                                     .KX_BIND(btnOther2);
  return table;
}

// Rounds down to whole seconds for negative times too, where plain integer division would round
// towards zero: 1999 ms gives 1, -1 ms gives -1 and -1001 ms gives -2.
std::int64_t UISeachActorItem::nowSeconds() {
  const std::int64_t ms = ModelClock::serverMs();
  return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

void UISeachActorItem::stopTimer() {
  if (timer_) timer_->stop();
}

// The timer's callback holds a bare pointer to this row, so the timer goes before the base class
// takes the row down. A row given data again gets a new timer from show.
void UISeachActorItem::onRemove() {
  timer_.reset();
  UIBaseControl::onRemove();
}

void UISeachActorItem::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  btnOther1->setVisible(false);
  btnOther2->setVisible(false);
  // A reused row may still be counting for its previous actor; only show starts the timer again,
  // and only for a negotiable one.
  stopTimer();
  auto search = data().get<SearchVO>();
  setVisible(search != nullptr);
  if (search) show(*search);
}

void UISeachActorItem::show(const SearchVO& search) {
  mcStar->setVisible(false);
  txtTime->setVisible(false);
  for (const auto& t : itemsLab) t->setVisible(false);
  for (const auto& t : itemsTxt) t->setVisible(false);
  for (const auto& t : itemsEvent) t->setVisible(false);
  // Cleared before any early return below, so a click cannot act on the row's previous result.
  action_ = Action::None;
  actor_.reset();
  // This state holds for an item; the actor branch disables the button again and leaves enabling
  // it to tick.
  btnOK->setEnable(search.status == SearchStatus::NORMAL);

  if (search.result_type == SearchType::RESULT_ITEM) {
    for (const auto& t : itemsEvent) t->setVisible(true);
    const ItemDB* item = nullptr;
    const SearchDB* type = nullptr;
    if (AppUtil::db) {
      if (auto it = AppUtil::db->item().find(search.result); it != AppUtil::db->item().end()) item = &it->second;
      if (auto it = AppUtil::db->search().find(search.search_id); it != AppUtil::db->search().end()) type = &it->second;
    }
    if (item)
      imgHead->setItem(item->item_image);
    else
      imgHead->setUrl("");
    txtName->setText(Lang::plain(type ? type->search_name : ""));
    // Stays empty when the user's list has no scout with the search's serial, and the first line
    // is then built with an empty name.
    std::string scout;
    auto u = AppUtil::facade ? AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
    if (u)
      for (const auto& s : u->searcherList)
        if (s && s->searcher_sn == search.searcher_sn) scout = s->searcher_name;
    const std::string lines[] = {getLang("item1", {rt::Value(Lang::plain(scout))}), getLang("item2"),
                                 Lang::plain(item ? item->item_name + "x1" : "")};
    for (std::size_t i = 0; i < itemsEvent.size() && i < std::size(lines); ++i) itemsEvent[i]->setText(lines[i]);
    btnOK->setText(getLang("view"));
    action_ = Action::View;
    return;
  }
  if (search.result_type != SearchType::RESULT_5STAGE_ACTOR && search.result_type != SearchType::RESULT_EPIC_ACTOR)
    return;
  btnOK->setEnable(false);
  btnOK->setText(getLang("talk"));
  const ActorDB* actor = nullptr;
  if (AppUtil::db)
    if (auto it = AppUtil::db->actor().find(search.result); it != AppUtil::db->actor().end()) actor = &it->second;
  if (!actor) {
    // A found actor the tables do not know: no details and nothing to negotiate.
    imgHead->setUrl("");
    txtName->setText("");
    return;
  }
  // A copy of the table row, shared with the negotiation dialog, so the dialog's data does not
  // depend on this row staying alive or keeping its actor.
  actor_ = std::make_shared<ActorDB>(*actor);
  imgHead->setHeadID(actor->head_id);
  txtName->setText(Lang::plain(actor->actor_name));
  mcStar->setVisible(true);
  mcStar->setValue(ActorUtil::getActorStar(*actor));
  const int talents[] = {actor->talent1, actor->talent2, actor->talent3, actor->talent4};
  for (std::size_t i = 0; i < itemsLab.size() && i < std::size(talents); ++i) {
    itemsLab[i]->setVisible(true);
    itemsLab[i]->setText(getLang("lab" + std::to_string(i + 1)));
  }
  for (std::size_t i = 0; i < itemsTxt.size() && i < std::size(talents); ++i) {
    itemsTxt[i]->setVisible(true);
    itemsTxt[i]->setText(std::to_string(talents[i]));
  }
  // An ended negotiation keeps the actor's details on show, but action_ stays None, the button
  // stays disabled and no countdown starts.
  if (search.status == SearchStatus::ISEND) return;
  action_ = Action::Talk;
  if (!timer_) {
    timer_ = std::make_unique<rt::Timer>(TweenUtil::loop(), TICK_MS);
    timer_->onTimer = [this] { tick(nowSeconds()); };
  }
  // Started before the first tick because that tick stops it again if the window has already
  // closed. Calling tick here also shows the time at once instead of a second later.
  timer_->start();
  tick(nowSeconds());
}

void UISeachActorItem::tick(std::int64_t nowSec) {
  auto search = data().get<SearchVO>();
  if (!search || action_ != Action::Talk) return stopTimer();
  // Derived from the search's start time on every tick rather than by subtracting one, so late or
  // missed ticks do not add up to an error.
  const std::int64_t left = SearchRules::windowLeft(search->status_time, nowSec);
  if (left > 0) {
    btnOK->setEnable(true);
    txtTime->setVisible(true);
    txtTime->setText(rt::formatDuration(left));
  } else {
    txtTime->setVisible(false);
    btnOK->setEnable(false);
    stopTimer();
  }
}

void UISeachActorItem::okHandler() {
  auto search = data().get<SearchVO>();
  if (!search) return;
  if (action_ == Action::View) {
    AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UISeachActorView>(rt::Any(search)), UISeachActorView::NAME);
  } else if (action_ == Action::Talk && actor_) {
    auto talk = std::make_shared<SeachTalkData>(SeachTalkData{search, actor_});
    AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UISeachActorTalk>(rt::Any(talk)), UISeachActorTalk::NAME);
  }
}
