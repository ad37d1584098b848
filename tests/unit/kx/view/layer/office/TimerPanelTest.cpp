/*
 * Checks the panel that lists the player's running processes, counts them down and ends them.
 * Records go into the UserProxy lists with end times relative to T0; binding the panel gathers
 * them into triggerList and hands them to the rows. From then on wait() moves the clock and the
 * panel's timer ends what has run out, while UPDATE_MENU or UPDATE_USER_INFO makes the list anew.
 * A speed-up takes another path, through a confirm dialog and a server call that the test answers
 * itself. Results are read from the rows, the recorder and the list of calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kx/proxy/UserProxy.h"
#include "kx/util/AppUtil.h"
#include "kx/view/layer/office/TimerPanel.h"
#include "kx/view/layer/office/TimerPanelProcess.h"
#include "runtime/mvc/Facade.h"
#include "support/ScreenFixture.h"

namespace {

using kxtest::ScreenSetup;
using kxtest::ScreenTest;
using Trigger = UserProxy::Trigger;

// A double, so that tests can add fractions of a second. The sums are cast to 32 bits and stay
// below 2147483647 for the offsets used here.
constexpr double T0 = 2000000000;  // the server clock at the start of each test

// Notifications the panel sends to other screens when a process ends, spelled out here so that a
// changed name makes the counts fail.
const char* kGoodsUpdate = "UIGoodsList.UPDATE_DATA";
const char* kFlushWork = "UIStartWorkSet_FLUSHWORKDATA";
const char* kSearchUpdate = "UISeachActor.UPDATE";
const char* kTopText = "TopMediator.Update_Txt";

// The panel's children as its package names them: `rows` rows of which the last is the spare.
std::string panelArt(int rows) {
  // Each row and each text ends with a comma because something always follows: btnOK after the
  // texts and the two clips after the last row. The pieces thus join into a valid child list for
  // any number of rows.
  std::string s;
  for (int i = 1; i <= rows; ++i) {
    s += R"({"type":"sprite","name":"itemsLine)" + std::to_string(i) + R"(","y":)" + std::to_string(i * 60) +
         R"(,"children":[{"type":"shape","draw":[{"rect":[0,0,300,56],"fill":"#333333"}]},)";
    for (const char* t : {"txtName", "txtContent1", "txtContent2", "txtContent3", "txtContent4"})
      s += R"({"type":"text","name":")" + std::string(t) + R"(","width":200,"height":20},)";
    s += R"({"type":"button","name":"btnOK","x":220,"up":{"type":"shape","draw":[{"rect":[0,0,60,40]}]}}]},)";
  }
  s += R"({"type":"clip","name":"btnUp","frames":[{}]},{"type":"clip","name":"btnDown","frames":[{}]})";
  return s;
}

class TimerPanelTest : public ScreenTest {
 protected:
  TimerPanelTest()
      : ScreenTest({.fakeLoader = true,
                    .interests = {Notis::UI_SHOW, Notis::UI_SHOW_MSG, TimerPanel::UPDATE_MENU, kGoodsUpdate, kFlushWork,
                                  kSearchUpdate, kTopText}}) {
    // The server clock runs on the fixture's clock, so the time that wait() lets pass is also
    // taken off the processes' remaining time.
    AppUtil::severTime = rt::ServerClock(clock);
    AppUtil::severTime.setSeconds(T0);
    rt::Value info = rt::Value::object();
    info.set("player_id", 7);
    user = std::make_shared<UserProxy>(info);
    // Enough for the speed-ups in these tests: one hour costs 22 and two hours cost 42. The test
    // about too few diamonds sets its own amount.
    user->playerVO.gold = 100;
    facade.registerProxy(user);
  }

  // The panel bound on its art, which rebuilds at once.
  std::shared_ptr<TimerPanel> bind(int rows = 6) {
    // Binding rebuilds the list and runs a first check, so a process that is already over may end
    // inside this call. Records that should be in the first list have to be added before it.
    auto p = std::make_shared<TimerPanel>();
    art = view(panelArt(rows));
    root->addChild(art);
    p->setView(art);
    return p;
  }

  // endsIn counts seconds from T0 and may be negative for something already over. The cast drops
  // the fraction, so 59.6 is stored as T0 + 59.
  std::shared_ptr<FilmVO> film(int sn, int status, double endsIn) {
    auto f = std::make_shared<FilmVO>();
    f->film_sn = sn;
    f->status = status;
    f->status_time = static_cast<std::int32_t>(T0 + endsIn);
    user->filmList.push_back(f);
    return f;
  }
  // Type 1 goes into the film's ordinary_quantity and type 2 into its paramount_quantity when the
  // burn ends.
  std::shared_ptr<FilmProduceVO> burn(int sn, int filmSn, int type, int quantity, double endsIn) {
    auto r = std::make_shared<FilmProduceVO>();
    r->produce_sn = sn;
    r->film_sn = filmSn;
    r->produce_type = type;
    r->produce_quantity = quantity;
    r->event_time = static_cast<std::int32_t>(T0 + endsIn);
    user->filmProduceList.push_back(r);
    return r;
  }
  std::shared_ptr<WorkVO> job(int sn, int workId, double endsIn) {
    auto w = std::make_shared<WorkVO>();
    w->work_sn = sn;
    w->work_id = workId;
    w->end_time = static_cast<std::int32_t>(T0 + endsIn);
    user->workList.push_back(w);
    return w;
  }
  std::shared_ptr<SearchVO> search(int sn, double endsIn) {
    auto s = std::make_shared<SearchVO>();
    s->search_sn = sn;
    s->status_time = static_cast<std::int32_t>(T0 + endsIn);
    user->searchList.push_back(s);
    return s;
  }

  std::vector<std::string> shownScreens() const { return recorder->types(Notis::UI_SHOW); }
  std::vector<std::string> messages() const { return recorder->values(Notis::UI_SHOW_MSG); }
  // Joins each call's target with its first argument, such as "Vr_work.finish_work:7"; a call
  // without arguments ends in the bare colon.
  std::vector<std::string> sent() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.target + ":" + (c.args.empty() ? "" : c.args[0].toString()));
    return out;
  }
  static std::string text(const std::shared_ptr<UIText>& t) { return t->text(); }
  // Puts name, position and remaining time on one line so that a case can compare them together.
  std::string rowLine(const TimerPanelItem& row) const {
    return text(row.txtName) + "|" + text(row.txtContent1) + "|" + text(row.txtContent4);
  }
  // A successful reply without any update data; a test that needs changed records has to write
  // them itself before answering.
  rt::Value okReply() const {
    rt::Value r = rt::Value::object();
    r.set("errno", 0);
    r.set("data", true);
    return r;
  }

  std::shared_ptr<UserProxy> user;
  std::shared_ptr<rt::DisplayObjectContainer> art;
};

TEST_F(TimerPanelTest, RebuildListsTheRunningProcessesInKindOrderAndSettlesWhatEndedWhileClosed) {
  // The sn values run through all kinds, which makes it easy to see which records are missing from
  // the six entries: 2, 3, 5, 7 and 10.
  auto writing = film(1, 0, 600);
  film(2, 0, -10);                // written while away: naming screen
  film(3, 2, 0);                  // shot exactly now: results screen
  auto stored = film(4, 1, 900);  // any status counts while its time runs
  film(5, 3, -1);                 // released and past: nothing
  auto run = burn(6, 1, 1, 10, 1200);
  job(7, 1, -1);  // ended before the rebuild: reported and gone
  auto working = job(8, 5, 300);
  auto seeking = search(9, 60);
  search(10, -5);  // ended: drops out silently
  user->playerVO.department2_uptime = static_cast<std::int32_t>(T0 + 3000);
  user->playerVO.department4_uptime = static_cast<std::int32_t>(T0 - 1);

  auto panel = bind();
  // Films come first, then burns, jobs, searches and departments, whatever their end times: the
  // search with 60 seconds left stands behind the burn with 1200.
  ASSERT_EQ(user->triggerList.size(), 6u);
  EXPECT_EQ(user->triggerList[0], Trigger(writing));
  EXPECT_EQ(user->triggerList[1], Trigger(stored));
  EXPECT_EQ(user->triggerList[2], Trigger(run));
  EXPECT_EQ(user->triggerList[3], Trigger(working));
  EXPECT_EQ(user->triggerList[4], Trigger(seeking));
  // A department upgrade is only a time on the player, so its entry is a record made during the
  // rebuild. It is compared by its fields, as there is no pointer to compare with.
  auto dept = std::get_if<std::shared_ptr<DepartmentVO>>(&user->triggerList[5]);
  ASSERT_TRUE(dept);
  EXPECT_EQ((*dept)->department_id, 2);
  EXPECT_EQ((*dept)->end_time, static_cast<std::int32_t>(T0 + 3000));
  EXPECT_EQ(shownScreens(), (std::vector<std::string>{"film_script_score", "UIFilmTakenResults"}));
  EXPECT_EQ(sent(), (std::vector<std::string>{"Vr_work.finish_work:7"}));
  ASSERT_EQ(user->workList.size(), 1u);
  EXPECT_TRUE(messages().empty()) << "nothing ended by the clock";
  EXPECT_TRUE(panel->timerRunning());

  recorder->clear();
  send(TimerPanel::UPDATE_MENU);
  send(Notis::UPDATE_USER_INFO);
  // Two rebuilds since the recorder was cleared, each asking for the same two screens, make 4.
  EXPECT_EQ(shownScreens().size(), 4u) << "an unnamed script and an unreleased film ask again at each rebuild";
  EXPECT_EQ(user->triggerList.size(), 6u) << "the list is made anew, not appended to";
}

TEST_F(TimerPanelTest, RowsShowKindPositionAndRemainingTime) {
  struct Case {
    std::function<void()> add;
    std::string line;
  };
  // The work ids sit on the edges of the name ranges: 4 and 5 fall on either side of one, 12 still
  // has a name and 13 has none. A film that is being shot carries both film texts one after the
  // other, and unnamed kinds leave the name blank.
  const Case cases[] = {
      {[&] { film(1, 0, 3600); }, "当前项目:剧本编辑中|项目1/1|01:00:00(点击按钮加速)"},
      {[&] { film(1, 2, 59.6); }, "当前项目:剧本编辑中电影拍摄中|项目1/1|00:00:59(点击按钮加速)"},
      {[&] { film(1, 3, 60); }, "当前项目:|项目1/1|00:01:00(点击按钮加速)"},
      {[&] { burn(1, 1, 2, 5, 61); }, "当前项目:刻录中|项目1/1|00:01:01(点击按钮加速)"},
      {[&] { job(1, 4, 10); }, "当前项目:初级打工|项目1/1|00:00:10(点击按钮加速)"},
      {[&] { job(1, 5, 10); }, "当前项目:中级打工|项目1/1|00:00:10(点击按钮加速)"},
      {[&] { job(1, 12, 10); }, "当前项目:高级级打工|项目1/1|00:00:10(点击按钮加速)"},
      {[&] { job(1, 13, 10); }, "当前项目:|项目1/1|00:00:10(点击按钮加速)"},
      {[&] { search(1, 10); }, "当前项目:搜索艺人|项目1/1|00:00:10(点击按钮加速)"},
      {[&] { user->playerVO.department3_uptime = static_cast<std::int32_t>(T0 + 10); },
       "当前项目:部门升级中|项目1/1|00:00:10(点击按钮加速)"},
  };
  for (const Case& c : cases) {
    // Each case must start from empty lists, or the record of the case before would take the first
    // row and change the 1/1.
    user->filmList.clear();
    user->filmProduceList.clear();
    user->workList.clear();
    user->searchList.clear();
    user->playerVO.department3_uptime = 0;
    c.add();
    auto panel = bind();
    EXPECT_EQ(rowLine(*panel->itemsLine[0]), c.line);
    EXPECT_EQ(text(panel->itemsLine[0]->txtContent3), "剩下时间：");
    EXPECT_TRUE(panel->itemsLine[0]->visible());
    EXPECT_FALSE(panel->itemsLine[1]->visible()) << "a row without a process is hidden";
    // A panel left registered would go on handling the processes of the next case.
    facade.removeMediator(panel->getMediatorName());
  }

  user->workList.clear();
  user->playerVO.department3_uptime = 0;
  film(1, 0, 100);
  film(2, 0, 200);
  film(3, 0, 300);
  auto panel = bind();
  // The position is the place in the whole list over its length, so the second of three films
  // reads 2/3.
  EXPECT_EQ(text(panel->itemsLine[1]->txtContent1), "项目2/3");
}

TEST(TimerPanelProcess, PriceIsTwoPlusOneForEachWholeThreeMinutes) {
  struct Case {
    double remaining;
    std::int32_t price;
  };
  // The price is 2 plus the whole number of 180-second spans: 3600 / 180 = 20 gives 22, and 179.9
  // holds no whole span and gives 2. For 1e12 the quotient is over five billion, beyond 32 bits,
  // so the result is held at INT32_MAX.
  for (const Case& c :
       {Case{3600, 22}, Case{179, 2}, Case{180, 3}, Case{179.9, 2}, Case{0.5, 2}, Case{1e12, INT32_MAX}})
    EXPECT_EQ(TimerPanelProcess::price(c.remaining), c.price) << c.remaining;
}

TEST_F(TimerPanelTest, TheFirstOfTwoEndsByTheClockAndTheSecondMovesUp) {
  film(1, 0, 2);
  auto second = job(2, 1, 3600);
  auto panel = bind();
  EXPECT_EQ(text(panel->itemsLine[0]->txtContent4), "00:00:02(点击按钮加速)");
  wait(1000);
  EXPECT_EQ(text(panel->itemsLine[0]->txtContent4), "00:00:01(点击按钮加速)");
  EXPECT_TRUE(shownScreens().empty());
  wait(1000);  // remaining exactly 0 ends it
  // The ended film leaves triggerList during the check itself, and the job moves up without a
  // rebuild.
  ASSERT_EQ(user->triggerList.size(), 1u);
  EXPECT_EQ(user->triggerList[0], Trigger(second));
  EXPECT_EQ(shownScreens(), (std::vector<std::string>{"film_script_score"}));
  EXPECT_EQ(messages(), (std::vector<std::string>{"剧本编辑冷却时间结束。"}));
  EXPECT_EQ(recorder->count(kTopText), 1);
  EXPECT_EQ(recorder->count(TimerPanel::UPDATE_MENU), 0) << "an end by the clock asks for no rebuild";
  // The row object stays in first place and takes over the next process; the rows themselves do
  // not move.
  EXPECT_EQ(panel->dragPage->getFirst(), panel->itemsLine[0]);
  EXPECT_EQ(panel->itemsLine[0]->process(), std::optional<Trigger>(second));
  EXPECT_FALSE(panel->itemsLine[1]->visible());
  wait(1000);
  // Three seconds have passed in all, and 3600 - 3 = 3597 seconds is 00:59:57.
  EXPECT_EQ(rowLine(*panel->itemsLine[0]), "当前项目:初级打工|项目1/1|00:59:57(点击按钮加速)");
  EXPECT_EQ(messages().size(), 1u) << "a process ends once";
  EXPECT_TRUE(panel->timerRunning());
}

TEST_F(TimerPanelTest, AnEndedBurnGoesIntoTheFilmsStockOnce) {
  auto target = film(1, 3, -100);
  target->ordinary_quantity = 5;
  target->paramount_quantity = 1;
  // Unlike a job or a search, a burn that is already over still gets into the list, because its
  // quantity has yet to be added: 5 + 300 = 305.
  burn(2, 1, 1, 300, -50);  // ended while closed: ends at the first check
  burn(3, 1, 2, 20, 1);
  burn(4, 99, 1, 40, 1);  // its film is gone: the quantity is dropped
  auto panel = bind();
  EXPECT_EQ(target->ordinary_quantity, 305);
  EXPECT_EQ(messages(), (std::vector<std::string>{"刻录冷却时间结束。"}));
  wait(1000);
  EXPECT_EQ(target->paramount_quantity, 21);
  EXPECT_EQ(target->ordinary_quantity, 305);
  EXPECT_TRUE(user->filmProduceList.empty());
  EXPECT_TRUE(user->triggerList.empty());
  // One update for each of the three burns, including the one whose film is gone.
  EXPECT_EQ(recorder->count(kGoodsUpdate), 3);
  // More ticks must not add the quantities or send the updates again.
  wait(3000);
  EXPECT_EQ(recorder->count(kGoodsUpdate), 3);
}

TEST_F(TimerPanelTest, AJobEndedByTheClockLeavesTheListAndGoesOutWithItsNotification) {
  // The rebuild drops only jobs whose end lies before the present second; at T0 exactly this one
  // is kept and then ended by the check, all within bind().
  auto ended = job(5, 2, 0);  // its end equals the rebuild's time: listed, then ended by the check
  job(6, 2, 600);
  bind();
  EXPECT_TRUE(calls.empty()) << "no finish call for a job that was listed";
  ASSERT_EQ(user->workList.size(), 1u);
  EXPECT_EQ(user->workList[0]->work_sn, 6);
  ASSERT_EQ(recorder->count(kFlushWork), 1);
  // The heard entries are walked by hand because the body has to be the same WorkVO object, not
  // just one of the same type.
  for (const auto& h : recorder->heard)
    if (h.name == kFlushWork) {
      EXPECT_EQ(h.body.get<WorkVO>(), ended) << "the ended job is the body";
    }
  EXPECT_EQ(messages(), (std::vector<std::string>{"初级打工冷却时间结束。"}));
}

TEST_F(TimerPanelTest, EndsNotifyTheirScreensAndOpenTheInboxForUnreadResults) {
  auto result = std::make_shared<ResultVO>();
  result->event_time = static_cast<std::int32_t>(T0 - 10);
  result->result_status = 0;
  user->resultList.push_back(result);
  search(1, 1);
  user->playerVO.department1_uptime = static_cast<std::int32_t>(T0 + 1);
  bind();
  wait(1000);
  EXPECT_EQ(recorder->count(kSearchUpdate), 1);
  EXPECT_EQ(messages(), (std::vector<std::string>{"搜索艺人冷却时间结束。", "部门升级冷却时间结束。"}));
  // The search and the department end in the same check, and each end asks for the inbox while a
  // due unread result exists, hence the name twice.
  EXPECT_EQ(shownScreens(), (std::vector<std::string>{"UIWorkResults", "UIWorkResults"}));

  // While a tutorial quest is open the inbox waits.
  auto quest = std::make_shared<QuestVO>();
  // An open quest with this id, at status 1, holds back the inbox but not the message that the
  // process ended.
  quest->quest_id = 120103;
  quest->status = 1;
  user->questList.push_back(quest);
  recorder->clear();
  // The clock already stands at T0 + 1, so this search ends at the present second: it is still
  // listed, and ends once.
  search(2, 1);
  send(TimerPanel::UPDATE_MENU);
  wait(1000);
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_TRUE(shownScreens().empty());
}

TEST_F(TimerPanelTest, SpeedUpAsksForTheDiamondsThenEndsTheProcessAndRebuilds) {
  auto writing = film(11, 0, 3600);
  auto panel = bind();
  // One hour costs 22, so 21 is one short: only the message appears and no dialog opens.
  user->playerVO.gold = 21;
  panel->itemsLine[0]->btnOK->testClick();
  EXPECT_EQ(messages(), (std::vector<std::string>{"钻石不足，无法加速进程！"}));
  EXPECT_TRUE(recorder->dialogRecords().empty());

  user->playerVO.gold = 22;  // exactly the price is enough
  panel->itemsLine[0]->btnOK->testClick();
  auto dialogs = recorder->dialogRecords();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].content, "是否花费22钻石加速进程？");
  // Runs the handler of the confirm button; the call to the server goes out while the fixture
  // settles.
  dialogs[0].rhand(rt::Any());
  settle();
  EXPECT_EQ(sent(), (std::vector<std::string>{"Vr_film.clean_film_status_time:11"}));
  EXPECT_TRUE(shownScreens() == (std::vector<std::string>{"UIShowTip"}));

  // Set before the answer, because the reply leads to a rebuild, and a film whose time still ran
  // would be listed again.
  writing->status_time = static_cast<std::int32_t>(T0);  // what the reply's update block brings
  answer("Vr_film.clean_film_status_time", okReply());
  EXPECT_EQ(recorder->count(TimerPanel::UPDATE_MENU), 1);
  EXPECT_TRUE(user->triggerList.empty());
  EXPECT_EQ(messages().back(), "剧本编辑冷却时间结束。");
  auto screens = shownScreens();
  EXPECT_EQ(std::count(screens.begin(), screens.end(), "film_script_score"), 2) << "the end, then the rebuild";
  EXPECT_FALSE(panel->itemsLine[0]->visible());
}

TEST_F(TimerPanelTest, AConfirmedSpeedUpPaysForThePricedProcessOnlyWhileItRuns) {
  auto first = job(21, 1, 3600);
  // Job and search are of different kinds, so a call made for the wrong process would show in its
  // target as well as in its number.
  auto second = search(22, 7200);
  auto panel = bind();
  panel->itemsLine[0]->btnOK->testClick();  // prices the job
  // Before the confirm, the job leaves and the search moves into the first row.
  user->workList.clear();
  send(TimerPanel::UPDATE_MENU);
  ASSERT_EQ(panel->itemsLine[0]->process(), std::optional<Trigger>(second));
  // The confirm is tied to the process that was priced, not to whatever the row holds by now;
  // otherwise the search would be sped up at the job's price.
  recorder->dialogRecords()[0].rhand(rt::Any());
  settle();
  EXPECT_TRUE(calls.empty()) << "the priced job no longer runs; the search was never priced";

  panel->itemsLine[0]->btnOK->testClick();  // prices the search
  // Jobs come before searches in the list, so the new job pushes the search out of the first row
  // while its dialog is open.
  job(23, 1, 60);
  send(TimerPanel::UPDATE_MENU);  // the new job comes first
  recorder->dialogRecords().back().rhand(rt::Any());
  settle();
  EXPECT_EQ(sent(), (std::vector<std::string>{"Vr_search.clean_search_status_time:22"}));
  answer("Vr_search.clean_search_status_time", okReply());
  EXPECT_EQ(recorder->count(kSearchUpdate), 1);
  EXPECT_EQ(user->workList.size(), 1u) << "the job in the row is untouched";
}

TEST_F(TimerPanelTest, AReplyForAProcessTheClockEndedMeanwhileEndsNothingTwice) {
  // The burn lasts just long enough to be priced and confirmed before the clock ends it.
  burn(31, 1, 1, 10, 2);
  auto target = film(1, 3, -1);
  auto panel = bind();
  panel->itemsLine[0]->btnOK->testClick();
  recorder->dialogRecords()[0].rhand(rt::Any());
  settle();
  wait(2000);  // the burn ends by the clock while the call runs
  EXPECT_EQ(target->ordinary_quantity, 10);
  answer("Vr_film.clean_film_produce_status_time", okReply());
  // The burn is no longer running when its reply comes, so the 10 copies are not added a second
  // time.
  EXPECT_EQ(target->ordinary_quantity, 10);
  EXPECT_EQ(recorder->count(kGoodsUpdate), 1);
  EXPECT_EQ(recorder->count(TimerPanel::UPDATE_MENU), 1) << "the reply still rebuilds";
}

TEST_F(TimerPanelTest, ProcessesBeyondTheRowsWaitForARow) {
  // All three films end at the same second, but only two of the three rows can hold a process.
  for (int sn = 1; sn <= 3; ++sn) film(sn, 1, 1);  // three rows: two in view and the spare
  auto panel = bind(3);
  wait(1000);
  EXPECT_EQ(messages(), (std::vector<std::string>{"冷却时间结束。", "冷却时间结束。"}))
      << "the spare holds no process; a stored script has no name of its kind";
  // The third film is over as well, yet it stays listed until a row takes it: the check works
  // through the rows, not through the list.
  EXPECT_EQ(user->triggerList.size(), 1u);
  wait(1000);
  EXPECT_EQ(messages().size(), 3u) << "handed the list again, the last comes into view and ends";
  EXPECT_TRUE(user->triggerList.empty());
}

TEST_F(TimerPanelTest, AnEmptyListShowsNoRowsAndKeepsTicking) {
  auto panel = bind();
  for (const auto& row : panel->itemsLine) EXPECT_FALSE(row->visible());
  wait(5000);
  // An empty list does not stop the timer.
  EXPECT_TRUE(panel->timerRunning());
  EXPECT_TRUE(messages().empty());
}

TEST_F(TimerPanelTest, RemovedPanelStopsCountingAndListening) {
  film(1, 0, 1);
  auto panel = bind();
  // The film has one second left here, so a timer that still ran would end it during the wait
  // below and leave a message.
  facade.removeMediator(panel->getMediatorName());
  EXPECT_FALSE(panel->timerRunning());
  EXPECT_EQ(panel->userProxy, nullptr);
  wait(3000);
  send(TimerPanel::UPDATE_MENU);
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(shownScreens().empty());
}

}  // namespace
