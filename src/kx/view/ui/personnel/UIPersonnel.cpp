/*
 * Shows the candidate market by tab, caching one Entry per tab number. A tab press goes through
 * choose, which shows a cached list whose refresh time is still ahead or has updateData ask the
 * server. entryOf turns the reply into records, which are cached and then shown if their tab is
 * still selected. showType fills the pager and starts the countdown, and timerHandler asks again
 * once the time has passed. Calls still out are counted in pending_, and the countdown does not
 * start while there are some.
 */
#include "kx/view/ui/personnel/UIPersonnel.h"

#include <algorithm>
#include <cmath>

#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/vo/ActorVO.h"
#include "kx/proxy/vo/DirectorVO.h"
#include "kx/proxy/vo/ScenaristVO.h"
#include "kx/proxy/vo/SearcherVO.h"
#include "kx/util/AppUtil.h"
#include "kx/util/TweenUtil.h"
#include "kx/util/VOUtil.h"
#include "runtime/kit/Format.h"

namespace {

template <class T>
std::vector<rt::Any> records(const rt::Value& list) {
  std::vector<rt::Any> out;
  out.reserve(list.size());
  for (const rt::Value& v : list.values()) out.emplace_back(std::make_shared<T>(VOUtil::getVO<T>(v)));
  return out;
}

// Ascending by id compared as text, so an id 10 comes before an id 9; equal ids keep the
// server's order.
template <class T>
void sortById(std::vector<rt::Any>& list, std::int32_t T::*id) {
  // The text keys are built once, with the records moved out beside them and moved back in order.
  // Each element must hold a T, since the result of get is dereferenced unchecked.
  std::vector<std::pair<std::string, rt::Any>> keyed;
  keyed.reserve(list.size());
  for (auto& r : list) keyed.emplace_back(std::to_string((*r.get<T>()).*id), std::move(r));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) list[i] = std::move(keyed[i].second);
}

}  // namespace

UIPersonnel::UIPersonnel() : UIBase(FILE_NAME, NAME) {}

UIPersonnel::~UIPersonnel() = default;

const BindTable& UIPersonnel::bindTable() const {
  static const BindTable table = Binds<UIPersonnel>(UIBase::baseTable())
                                     .KX_BIND(itemsType)
                                     .KX_BIND(itemsLine)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtPage)
                                     .KX_BIND(txtTime);
  return table;
}

std::vector<std::string> UIPersonnel::listNotificationInterests() const {
  return {UPDATE_UIPERSONNE_LIST, CLOSE_MENU, Notis::UPDATE_USER_INFO, Notis::EXIT_LOGIN};
}

void UIPersonnel::handleNotification(const rt::Notification& note) {
  const std::string& name = note.getName();
  if (name == UPDATE_UIPERSONNE_LIST) {
    recruited(note.getBody());
  } else if (name == CLOSE_MENU) {
    close();
  } else if (name == Notis::UPDATE_USER_INFO) {
    // Drops the lists of all tabs, so the next choice of a tab fetches anew.
    cache.clear();
  } else if (name == Notis::EXIT_LOGIN) {
    // No game call may follow the way back to sign-in; the next showing starts it again.
    stopTimer();
  }
}

std::string UIPersonnel::listMethod(int tab) {
  switch (tab) {
    case TAB_DIRECTOR:
      return "Vr_worker.get_market_director_list";
    case TAB_SCENARIST:
      return "Vr_worker.get_market_scenarist_list";
    case TAB_ACTOR:
      return "Vr_worker.get_market_actor_list";
    case TAB_SEARCHER:
      return "Vr_worker.get_market_searcher_list";
    default:
      return {};
  }
}

UIPersonnel::Entry UIPersonnel::entryOf(int tab, const rt::Value& reply) {
  Entry e;
  // Seconds to milliseconds, for comparison with severTime: 1500 becomes 1500000. A value that is
  // not finite becomes 0, a time already past, so choose will not serve the list from the cache.
  e.time = reply.get("refresh_time").toNumber() * 1000;
  if (!std::isfinite(e.time)) e.time = 0;
  const rt::Value list = reply.get("list");
  switch (tab) {
    case TAB_DIRECTOR:
      *e.list = records<DirectorVO>(list);
      sortById(*e.list, &DirectorVO::director_id);
      break;
    case TAB_SCENARIST:
      *e.list = records<ScenaristVO>(list);
      sortById(*e.list, &ScenaristVO::scenarist_id);
      break;
    case TAB_ACTOR:
      *e.list = records<ActorVO>(list);
      break;
    case TAB_SEARCHER:
      *e.list = records<SearcherVO>(list);
      break;
    default:
      break;
  }
  return e;
}

void UIPersonnel::loadRhand() {
  UIBase::loadRhand();
  for (std::size_t i = 0; i < itemsType.size(); ++i) {
    // The buttons carry tab numbers from 1, in line with the TAB_ constants; itemsTypeHandler
    // reads them back for choose.
    itemsType[i]->setData(rt::Value(static_cast<int>(i) + 1));
    itemsType[i]->setText(getLang("tab_" + std::to_string(i + 1)));
  }
  timer_ = std::make_unique<rt::Timer>(TweenUtil::loop(), TICK_MS);
  timer_->onTimer = [this] { timerHandler(); };
  txtTime->setText("");
}

void UIPersonnel::update() {
  if (!loaded()) return;
  // The first update after loading opens the actor tab; later ones keep the chosen tab and resume
  // its countdown.
  if (!opened_) {
    opened_ = true;
    if (itemsType.size() >= static_cast<std::size_t>(TAB_ACTOR)) itemsTypeHandler(*itemsType[TAB_ACTOR - 1]);
  }
  startTimer();
}

void UIPersonnel::itemsTypeHandler(UIButton& tab) {
  for (const auto& t : itemsType) {
    t->setSelected(t.get() == &tab);
    t->setText(getLang("tab_" + std::to_string(t->data().value().toInt())));
  }
  choose(tab.data().value().toInt());
}

void UIPersonnel::choose(int tab) {
  selectedType = tab;
  auto it = cache.find(tab);
  if (it != cache.end() && it->second.time - AppUtil::severTime.ms() > 0) {
    showType(it->second);
    return;
  }
  updateData(tab);
}

void UIPersonnel::updateData(int tab) {
  const std::string method = listMethod(tab);
  if (method.empty()) return;
  // The countdown rests while the call is out; showType starts it again after the reply.
  stopTimer();
  if (!AppUtil::AMF) return;
  // One tab can be asked for twice, hence the multiset: erasing through the iterator takes off one
  // call, while erasing by value would drop both.
  pending_.insert(tab);
  // The callbacks hold a bare this, so they first check that alive_, which dies with the screen,
  // still exists.
  std::weak_ptr<int> alive = alive_;
  auto done = [this, alive, tab] {
    if (alive.expired()) return false;
    if (auto it = pending_.find(tab); it != pending_.end()) pending_.erase(it);
    return true;
  };
  AppUtil::AMF->open(
      method, {},
      [this, done, tab](const rt::Value& reply) {
        // done has to come first: amfRhand leads to startTimer, which refuses while this call
        // still counts as pending.
        if (done()) amfRhand(tab, reply);
      },
      [done](const rt::Value&) { done(); });
}

void UIPersonnel::amfRhand(int tab, const rt::Value& reply) {
  // Filed under the tab it was asked for: the player may have chosen another since.
  Entry& e = cache[tab] = entryOf(tab, reply);
  if (tab == selectedType) showType(e);
}

void UIPersonnel::showType(const Entry& entry) {
  pager_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(entry.list));
  selectedTime = entry.time;
  startTimer();
}

void UIPersonnel::startTimer() {
  // A countdown without the shown tab's list, or beside a call still out, would ask twice.
  if (!timer_ || fetching() || !cache.contains(selectedType)) return;
  timer_->start();
}

void UIPersonnel::stopTimer() {
  if (timer_) timer_->stop();
}

void UIPersonnel::timerHandler() {
  // With 65500 ms left, 65 whole seconds are shown. Exactly 0 is still displayed; only a tick
  // below 0 fetches.
  const double left = selectedTime - AppUtil::severTime.ms();
  if (left < 0) {
    stopTimer();
    updateData(selectedType);
    return;
  }
  txtTime->setText(rt::formatDuration(static_cast<std::int64_t>(left / 1000)));
}

// Does nothing when the record is not in the selected tab's list, as after a change of tab.
// Otherwise the cached list itself shrinks, so the candidate stays gone when the tab is chosen
// again from the cache.
void UIPersonnel::recruited(const rt::Any& record) {
  auto it = cache.find(selectedType);
  if (it == cache.end()) return;
  auto& list = *it->second.list;
  auto found = std::find_if(list.begin(), list.end(), [&](const rt::Any& r) { return r.same(record); });
  if (found == list.end()) return;
  list.erase(found);
  showType(it->second);
}

void UIPersonnel::btnCloseHandler(UIButton&) { close(); }

void UIPersonnel::close() {
  // Stopped before hiding, so the countdown sends no list calls behind a closed screen; update
  // starts it again.
  stopTimer();
  AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
}
