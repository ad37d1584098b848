/*
 * Sets up a job: an actor is chosen, a count entered, the gains previewed and the start sent to
 * the server. Each showing resets the fields and picks a default actor; a choice from the picker
 * arrives as a notification and replaces it. Both paths end in showActor, which works out how
 * often the actor's stamina allows the job and previews the count. A successful start adds the job
 * to the user's list and hides the screen, and during the guide quest the job is finished at once
 * by a second request.
 */
#include "kx/view/ui/city/UIStartWorkSet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/ActorUtil.h"
#include "kx/proxy/util/ModelClock.h"
#include "kx/proxy/util/ProcessCheck.h"
#include "kx/proxy/util/QuestUtil.h"
#include "kx/proxy/util/WorkUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/VOUtil.h"
#include "kx/view/ui/city/UISelectedFilmTelevision.h"
#include "runtime/io/LocalStorage.h"
#include "runtime/kit/Format.h"
#include "runtime/mvc/Facade.h"

namespace {

constexpr const char* kTimerUpdate = "TimerPanel.Update_Nenu";
// Job types 1 to 3 have a title text of their own; for other types the tip stays blank.
constexpr int kWorkTypes = 3;

}  // namespace

UIStartWorkSet::UIStartWorkSet() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIStartWorkSet::bindTable() const {
  static const BindTable table = Binds<UIStartWorkSet>(UIBase::baseTable())
                                     .KX_BIND(btnSelected)
                                     .KX_BIND(txtPower)
                                     .KX_BIND(txtMaxCount)
                                     .KX_BIND(txtCount)
                                     .KX_BIND(btnAll4)
                                     .KX_BIND(btnAll)
                                     .KX_BIND(btnAll2)
                                     .KX_BIND(btnOK)
                                     .KX_BIND(txtTip)
                                     .KX_BIND(txtTime)
                                     .KX_BIND(txtProficiency)
                                     .KX_BIND(txtExp)
                                     .KX_BIND(txtMoney);
  return table;
}

UserProxy* UIStartWorkSet::user() {
  if (!userProxy_ && facade()) userProxy_ = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  return userProxy_.get();
}

std::vector<std::string> UIStartWorkSet::listNotificationInterests() const { return {SELECTED_ITEM}; }

void UIStartWorkSet::handleNotification(const rt::Notification& note) {
  auto actor = note.getBody().get<ActorVO>();
  // A note whose body is not an actor is ignored, as is one that arrives before the fields are
  // loaded.
  if (!actor || !loaded()) return;
  selectedActorVO = actor;
  // The call to user() also fills userProxy_, which the next statement dereferences. The choice is
  // stored together with the player's id and read back in update as the preferred default.
  if (AppUtil::storage && user())
    AppUtil::storage->setText(WorkUtil::DEFAULT_ACTOR,
                              WorkUtil::storedValue(userProxy_->playerVO.player_id, actor->actor_sn));
  showActor(actor);
}

void UIStartWorkSet::loadRhand() {
  UIBase::loadRhand();
  btnOK->setText(getLang("btnOK"));
}

void UIStartWorkSet::setControls(bool enabled) {
  for (const auto& b : {btnAll4, btnAll, btnAll2, btnOK}) b->setEnable(enabled);
  txtCount->setEnableEdit(enabled);
}

void UIStartWorkSet::update() {
  if (!loaded()) return;
  // Switched off first, so that each early return below leaves a screen from which no job can be
  // started. Only showActor switches them on again.
  setControls(false);
  auto w = work();
  const int type = w ? w->work_type : 0;
  txtTip->setText(type >= 1 && type <= kWorkTypes
                      ? getLang("title" + std::to_string(type), {rt::Value(Lang::plain(w->work_name))})
                      : "");
  btnSelected->setText(getLang("select_button"));
  for (const auto& t : {txtPower, txtMaxCount, txtCount, txtTime, txtProficiency, txtExp, txtMoney}) t->setText("");
  maxCount_ = 0;
  // The previous selection is dropped, because it may no longer be available for another job.
  selectedActorVO.reset();
  UserProxy* u = user();
  if (!u) return;
  // Stays empty when nothing has been stored; defaultActor then has to choose without a
  // preference.
  std::optional<int> stored;
  if (AppUtil::storage && AppUtil::storage->has(WorkUtil::DEFAULT_ACTOR))
    stored = WorkUtil::storedActor(AppUtil::storage->getText(WorkUtil::DEFAULT_ACTOR));
  auto actor = WorkUtil::defaultActor(u->actorList, stored, ModelClock::deviceMs());
  // With no actor to propose, the fields stay blank and the controls off until the picker supplies
  // one.
  if (!actor) return;
  selectedActorVO = actor;
  showActor(actor);
}

void UIStartWorkSet::showActor(const std::shared_ptr<ActorVO>& actor) {
  auto w = work();
  if (!actor || !w) return;
  btnSelected->setText(Lang::plain(actor->actor_name));
  const int stamina = ActorUtil::getHP(*actor);
  txtPower->setText(std::to_string(stamina));
  // How many times the actor's current stamina covers the job's need_hp.
  maxCount_ = WorkUtil::maxCount(stamina, w->need_hp);
  txtMaxCount->setText(std::to_string(maxCount_));
  const bool any = maxCount_ > 0;
  setControls(any);
  // Starts at one round if the stamina allows it; otherwise the count is 0, the controls are off
  // and the preview shows zero rounds.
  const int count = any ? 1 : 0;
  txtCount->setText(std::to_string(count));
  if (any) {
    txtCount->setMaxChars(maxCount_);
    // Integer division rounds down: a maximum of 10 labels the three buttons 2, 10 and 5. With a
    // maximum below 4 the quarter is 0, and okHandler raises such a count to 1.
    btnAll4->setText(getLang("max", {maxCount_ / 4}));
    btnAll->setText(getLang("max", {maxCount_}));
    btnAll2->setText(getLang("max", {maxCount_ / 2}));
  }
  preview(count);
}

void UIStartWorkSet::preview(int count) {
  auto w = work();
  if (!w || !selectedActorVO) return;
  // The gains of a single round at the actor's level; they are multiplied by the count below.
  WorkUtil::Gains each;
  if (AppUtil::db) each = WorkUtil::gains(selectedActorVO->level, *w, AppUtil::db->level_param());
  // Widened before multiplying, so the products are formed in 64 bits: 50,000 rounds of 86,400
  // give 4,320,000,000, which would overflow a 32-bit int.
  const std::int64_t c = count;
  txtTime->setText(rt::formatDuration(c * w->need_time));
  txtProficiency->setText(getLang("proficiency", {rt::Value(static_cast<double>(c * each.proficiency))}));
  txtExp->setText(getLang("exp", {rt::Value(static_cast<double>(c * each.exp))}));
  txtMoney->setText(getLang("money", {rt::Value(rt::groupDigits(static_cast<double>(c * each.money)))}));
}

// Writes the count into the field as well as previewing it, because okHandler reads the count from
// the field's text.
void UIStartWorkSet::quick(int count) {
  if (!selectedActorVO) return;
  txtCount->setText(std::to_string(count));
  preview(count);
}

void UIStartWorkSet::openPicker() {
  auto w = work();
  if (!w) return;
  AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UISelectedFilmTelevision>(rt::Any::of(*w)),
                UISelectedFilmTelevision::NAME);
}

// The local checks run from the process limit through the count to the level rule, and each
// refusal shows its message without a request. The screen stays open until the server has accepted
// the start.
void UIStartWorkSet::okHandler() {
  UserProxy* u = user();
  auto w = work();
  if (!u || !w || !selectedActorVO) return;
  if (ProcessCheck::full(*u)) {
    AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(AppUtil::getLang(ProcessCheck::FULL)));
    return;
  }
  int count = WorkUtil::readCount(txtCount->text());
  // An empty or zero count is treated as one round, and the field is corrected so that it shows
  // what is sent.
  if (count < 1) {
    count = 1;
    txtCount->setText("1");
  }
  if (!WorkUtil::levelAllowed(w->work_type, selectedActorVO->level)) {
    AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(getLang("error")));
    return;
  }
  if (!AppUtil::AMF) return;
  std::weak_ptr<int> alive = alive_;
  AppUtil::AMF->open(START_WORK, {rt::Value(w->work_id), rt::Value(selectedActorVO->actor_sn), rt::Value(count)},
                     [this, alive](const rt::Value& reply) {
                       // A reply that comes after the screen is destroyed is dropped here, before
                       // any member is used.
                       if (!alive.expired()) startRhand(reply);
                     });
}

void UIStartWorkSet::startRhand(const rt::Value& reply) {
  UserProxy* u = user();
  if (!u) return;
  workVO = std::make_shared<WorkVO>(VOUtil::getVO<WorkVO>(reply));
  // The job must be in the list before the timer panel is told to update, since the panel builds
  // its rows from that list.
  u->workList.push_back(workVO);
  AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
  // Outside the guide quest the job simply runs on. The same path is taken when there is no
  // connection to send the finish request.
  if (QuestUtil::currentQuest(u->questList) != GUIDE_QUEST || !AppUtil::AMF) {
    AppUtil::send(kTimerUpdate);
    return;
  }
  // Copied into the callback, because workVO may point to a newer job by the time the reply
  // arrives.
  const std::int32_t sn = workVO->work_sn;
  std::weak_ptr<int> alive = alive_;
  // A refused finish leaves the job running without a countdown row, and the cap of
  // processes would not count it: the panel rebuilds from the list.
  AppUtil::AMF->open(
      CLEAN_WORK, {rt::Value(sn)},
      [this, alive, sn](const rt::Value&) {
        if (!alive.expired()) instantEnd(sn);
      },
      [](const rt::Value&) { AppUtil::send(kTimerUpdate); }, false);
}

// Takes the finished job out of the user's list and announces it. The job is found by its number,
// as the list may have changed while the request was under way.
void UIStartWorkSet::instantEnd(std::int32_t workSn) {
  UserProxy* u = user();
  if (!u) return;
  auto& jobs = u->workList;
  std::shared_ptr<WorkVO> done;
  auto it = std::find_if(jobs.begin(), jobs.end(), [workSn](const auto& j) { return j && j->work_sn == workSn; });
  if (it != jobs.end()) {
    // Kept before erasing, so the job object outlives its list entry and can be sent on.
    done = *it;
    jobs.erase(it);
  }
  // If the job was already gone from the list, the notification goes out with an empty body. The
  // panel update follows the removal, so the finished job gets no row.
  AppUtil::send(FLUSHWORKDATA, done ? rt::Any(done) : rt::Any());
  AppUtil::send(kTimerUpdate);
}
