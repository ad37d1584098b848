/*
 * Gathers the player's running processes into one list, shows them through a drag list of rows and
 * applies their ends on the client. updateTriggerPanel rebuilds triggerList from the player model,
 * and check steps the rows on each timer tick. speedUp leads through a confirmation and a server
 * call to speedReply. Both ways to an end meet in speedRhand. The shared triggerList decides what
 * is still running: a process missing from it is neither counted down nor paid for.
 */
#include "kx/view/layer/office/TimerPanel.h"

#include <algorithm>

#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/type/FilmStatus.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/type/ResultStatus.h"
#include "kx/proxy/util/QuestUtil.h"
#include "kx/proxy/util/WorkResultUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/TweenUtil.h"
#include "kx/view/layer/office/TimerPanelProcess.h"
#include "kx/view/layer/office/TopMediator.h"
#include "runtime/mvc/Facade.h"

namespace {

// Notifications of the screens an end concerns; those screens name them too.
constexpr const char* GOODS_UPDATE_DATA = "UIGoodsList.UPDATE_DATA";
constexpr const char* WORK_FLUSHWORKDATA = "UIStartWorkSet_FLUSHWORKDATA";
constexpr const char* SEARCH_UPDATE = "UISeachActor.UPDATE";

// The server clock gives milliseconds, while the processes keep their end times in seconds.
double serverSeconds() { return AppUtil::severTime.ms() / 1000.0; }

void showScreen(const char* name) { AppUtil::send(Notis::UI_SHOW, ScreenClass::named({}), name); }

// The follow-up screen of a script or a film whose time has passed.
void showFilmEnd(const FilmVO& film) {
  // A film in any other status has no follow-up screen, and nothing is sent for it.
  if (film.status == FilmStatus::SCRIPT_EDITOR)
    showScreen("film_script_score");
  else if (film.status == FilmStatus::FILM_PLAY)
    showScreen("UIFilmTakenResults");
}

// Null when the process is of another kind, so the result doubles as the type test in speedRhand.
template <class T>
const std::shared_ptr<T>* as(const UserProxy::Trigger& process) {
  return std::get_if<std::shared_ptr<T>>(&process);
}

}  // namespace

const BindTable& TimerPanel::bindTable() const {
  static const BindTable table =
      Binds<TimerPanel>().KX_BIND(itemsLine).KX_BIND(btnUp).KX_BIND(btnDown).drag("dragPage", &TimerPanel::dragPage);
  return table;
}

// Needs a shared_ptr that already owns the panel, so it cannot be used from a constructor.
std::shared_ptr<TimerPanel> TimerPanel::self() { return std::static_pointer_cast<TimerPanel>(shared_from_this()); }

void TimerPanel::setViewComponent(rt::Any view) {
  dragPage.reset();
  UIBaseControl::setViewComponent(std::move(view));
  if (!content()) return;
  setFileName("ui");
  // The rows keep these handlers and the panel keeps the rows, so a strong pointer here would form
  // a cycle that never frees either.
  std::weak_ptr<TimerPanel> weak = self();
  for (const auto& row : itemsLine) {
    // Rows get the model the panel holds at this moment, so onRegister has to come first for them
    // to show a position.
    row->userProxy = userProxy;
    row->speedHandler = [weak](TimerPanelItem& r) {
      if (auto s = weak.lock()) s->speedUp(r);
    };
    row->endHandler = [weak](TimerPanelItem&, const Trigger& ended) {
      if (auto s = weak.lock()) s->speedRhand(ended, false);
    };
  }
  dragPage = std::make_unique<DragPageUtil>(*this, itemsLine);
  updateTriggerPanel();
}

void TimerPanel::onRegister() {
  userProxy = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  timer_ = std::make_unique<rt::Timer>(TweenUtil::loop(), TICK_MS);
  timer_->onTimer = [this] { check(); };
}

void TimerPanel::onRemove() {
  if (timer_) timer_->stop();
  timer_.reset();
  userProxy.reset();
  // The rows hold the model too and have to let go of it along with the panel.
  for (const auto& row : itemsLine) row->userProxy.reset();
  UIBaseControl::onRemove();
}

std::vector<std::string> TimerPanel::listNotificationInterests() const {
  return {UPDATE_MENU, Notis::UPDATE_USER_INFO};
}

void TimerPanel::handleNotification(const rt::Notification&) { updateTriggerPanel(); }

// Processes compare by the pointer they hold, not by content, so a new object for the same job
// counts as another process.
bool TimerPanel::listed(const Trigger& process) const {
  if (!userProxy) return false;
  const auto& list = userProxy->triggerList;
  return std::find(list.begin(), list.end(), process) != list.end();
}

void TimerPanel::showList() {
  if (!dragPage || !userProxy) return;
  // The pointer shares ownership of the whole player model but points at its triggerList, so the
  // list is not copied and the model lives as long as the pointer is held.
  dragPage->update(std::shared_ptr<std::vector<Trigger>>(userProxy, &userProxy->triggerList));
}

void TimerPanel::updateTriggerPanel() {
  if (!userProxy) return;
  UserProxy& user = *userProxy;
  std::vector<Trigger> list;
  const double now = serverSeconds();

  for (const auto& film : user.filmList) {
    // A film that ends exactly at now is already over: it is left out, and its follow-up screen is
    // asked for instead.
    if (film->status_time > now)
      list.emplace_back(film);
    else
      showFilmEnd(*film);
  }
  // Burns go in without a look at their time; check ends one that is already due.
  for (const auto& run : user.filmProduceList) list.emplace_back(run);
  for (auto it = user.workList.begin(); it != user.workList.end();) {
    // With now at 100, a job ending at 99 is reported to the server and dropped here, without the
    // steps of speedRhand. One ending at 100 is still listed, and check then ends it.
    if ((*it)->end_time < now) {
      if (AppUtil::AMF) AppUtil::AMF->open("Vr_work.finish_work", {rt::Value((*it)->work_sn)});
      // erase returns the entry after the removed one, so the iterator is stepped only in the
      // other branch.
      it = user.workList.erase(it);
    } else {
      list.emplace_back(*it);
      ++it;
    }
  }
  for (const auto& search : user.searchList)
    if (search->status_time > now) list.emplace_back(search);
  const PlayerVO& p = user.playerVO;
  const std::int32_t uptimes[] = {p.department1_uptime, p.department2_uptime, p.department3_uptime,
                                  p.department4_uptime, p.department5_uptime};
  for (int k = 1; k <= 5; ++k) {
    const std::int32_t end = uptimes[k - 1];
    if (end <= 0 || end < now) continue;
    // Upgrades exist only as end times in playerVO, so a record is made for each. A running
    // department3_uptime gives department_id 3, which later serves as the serial of the speed-up
    // call.
    auto department = std::make_shared<DepartmentVO>();
    department->department_id = k;
    department->end_time = end;
    list.emplace_back(std::move(department));
  }

  // The new list has to be in the model and in the rows before check runs, because check passes
  // over a row whose process is not listed.
  user.triggerList = std::move(list);
  showList();
  if (timer_) timer_->start();
  check();
}

void TimerPanel::check() {
  if (timer_) timer_->stop();
  const double now = serverSeconds();
  bool ended = false;
  for (const auto& row : itemsLine) {
    // A row emptied by clear still holds its process, so the list has to tell whether that process
    // is running.
    if (!row->process() || !listed(*row->process())) continue;
    // A copy, as the row may hold something else by the time updateTime returns.
    const Trigger process = *row->process();
    if (!row->updateTime(now)) continue;
    auto& list = userProxy->triggerList;
    // updateTime has run the end handler, whose notifications may have changed the list, so the
    // process is looked up afresh.
    if (auto it = std::find(list.begin(), list.end(), process); it != list.end()) list.erase(it);
    row->setData({});
    ended = true;
  }
  // Handed over once after the loop, so that the rows are not refilled for each end while they are
  // being walked.
  if (ended) showList();
  if (timer_) timer_->start();
}

// Clears the row, moves the outcome into the player model, tells the screens concerned and then
// reports the end to the player. Taking the process out of triggerList is left to the callers:
// check does it after this returns, speedReply before the call.
void TimerPanel::speedRhand(const Trigger& ended, bool byReply) {
  if (!userProxy) return;
  UserProxy& user = *userProxy;
  for (const auto& row : itemsLine)
    if (row->process() && *row->process() == ended) row->clear();

  if (const auto* film = as<FilmVO>(ended)) {
    showFilmEnd(**film);
  } else if (const auto* run = as<FilmProduceVO>(ended)) {
    const std::int32_t sn = (*run)->produce_sn;
    // Matched by serial, so the burn is found even if the model holds another object for it by
    // now.
    auto it = std::find_if(user.filmProduceList.begin(), user.filmProduceList.end(),
                           [sn](const auto& r) { return r->produce_sn == sn; });
    if (it != user.filmProduceList.end()) {
      // Held by its own pointer, because the erase makes the iterator invalid and the burn is
      // still needed below.
      const std::shared_ptr<FilmProduceVO> done = *it;
      user.filmProduceList.erase(it);
      for (const auto& f : user.filmList) {
        // A burn of 500 with produce_type 1 adds 500 to ordinary_quantity of the film with the
        // same film_sn; any other type adds to paramount_quantity.
        if (f->film_sn != done->film_sn) continue;
        (done->produce_type == 1 ? f->ordinary_quantity : f->paramount_quantity) += done->produce_quantity;
        break;
      }
    }
    AppUtil::send(GOODS_UPDATE_DATA);
  } else if (const auto* job = as<WorkVO>(ended)) {
    const std::int32_t sn = (*job)->work_sn;
    std::shared_ptr<WorkVO> done = *job;
    auto it =
        std::find_if(user.workList.begin(), user.workList.end(), [sn](const auto& w) { return w->work_sn == sn; });
    if (it != user.workList.end()) {
      // The record in the model takes precedence; if the job is no longer there, the ended one is
      // sent.
      done = *it;
      user.workList.erase(it);
    }
    // The ended job goes along, so that its finish can be reported with its own serial.
    AppUtil::send(WORK_FLUSHWORKDATA, done);
  } else if (as<SearchVO>(ended)) {
    AppUtil::send(SEARCH_UPDATE);
  }

  // An end by the clock asks for no rebuild here, since check is still walking the rows and shows
  // the shortened list itself.
  if (byReply) AppUtil::send(UPDATE_MENU);
  if (!QuestUtil::newGuide(user.questList)) {
    const auto due = WorkResultUtil::getResultArr(user.resultList);
    if (std::any_of(due.begin(), due.end(), [](const auto& r) { return r->result_status == ResultStatus::NORMAL; }))
      showScreen("UIWorkResults");
  }
  AppUtil::send(TopMediator::UPDATE_TXT);
  // A process without an end label leaves its place in the message empty instead of looking up an
  // empty key.
  const std::string endLabel = TimerPanelProcess::of(ended).endLabel;
  AppUtil::send(Notis::UI_SHOW_MSG,
                rt::Value(AppUtil::getLang("@ui.time_end", {endLabel.empty() ? "" : AppUtil::getLang(endLabel)})));
}

void TimerPanel::speedUp(TimerPanelItem& row) {
  if (!row.process() || !userProxy) return;
  // The price is the one the last countdown step left in the row, not one worked out at the press.
  // Gold equal to the price is enough.
  const std::int32_t price = row.price;
  if (userProxy->playerVO.gold < price) {
    AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(AppUtil::getLang("@ui.time_not_gem")));
    return;
  }
  // The process priced here is the one confirmed, whatever the row holds by then.
  std::weak_ptr<TimerPanel> weak = self();
  AppUtil::showConfirm(AppUtil::getLang("@ui.time_gem_sure", {price}), [weak, priced = *row.process()](const rt::Any&) {
    if (auto s = weak.lock()) s->confirmSpeed(priced);
  });
}

void TimerPanel::confirmSpeed(const Trigger& priced) {
  // Ended or gone from the list since it was priced: nothing to pay for.
  if (!listed(priced) || !AppUtil::AMF) return;
  const TimerPanelProcess p = TimerPanelProcess::of(priced);
  std::weak_ptr<TimerPanel> weak = self();
  // The method and serial tell the server which process to finish; the client changes nothing
  // until the reply arrives.
  AppUtil::AMF->open(
      p.method, {rt::Value(p.serial)},
      [weak, priced](const rt::Value&) {
        if (auto s = weak.lock()) s->speedReply(priced);
      },
      [](const rt::Value&) {});
}

void TimerPanel::speedReply(const Trigger& priced) {
  if (!userProxy) return;
  // The clock may have ended it while the call ran: an end is applied once.
  auto& list = userProxy->triggerList;
  auto it = std::find(list.begin(), list.end(), priced);
  if (it == list.end()) {
    AppUtil::send(UPDATE_MENU);
    return;
  }
  // Taken out before the end is applied, so that check passes over its row and the clock cannot
  // end it a second time.
  list.erase(it);
  speedRhand(priced, true);
}
