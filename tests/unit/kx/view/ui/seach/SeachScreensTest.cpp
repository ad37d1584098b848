// The search screens with their real packages and texts: the launch screen's choices, refusals
// and start, the tutorial's finish, the results rows and the negotiation's lines.

#include <gtest/gtest.h>

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/DBUtil.h"
#include "kx/view/ui/seach/UISeachActor.h"
#include "kx/view/ui/seach/UISeachActorTalk.h"
#include "kx/view/ui/seach/UISeachLocal.h"
#include "kx/view/ui/seach/UISeachMain.h"
#include "support/ScreenFixture.h"
#include "support/Values.h"

namespace {

using namespace kxtest;

// 2,000,000,000 still fits in 32 signed bits, so the tests can add or take off a few hours without
// overflow.
constexpr std::int32_t kNow = 2000000000;
constexpr const char* kTimer = "TimerPanel.Update_Nenu";

// Builds a table as an object keyed by each row's id in decimal text, so row 102 is stored under
// "102".
rt::Value rows(std::initializer_list<std::pair<int, rt::Value>> r) {
  rt::Value o = rt::Value::object();
  for (const auto& [id, row] : r) o.set(std::to_string(id), row);
  return o;
}

class Seach : public ScreenTest {
 protected:
  // The interests name the notifications that the tests later count or read back through the
  // recorder.
  Seach()
      : ScreenTest({.interests = {Notis::UI_SHOW, Notis::UI_HIDE, Notis::UI_SHOW_MSG, kTimer, UISeachActor::UPDATE,
                                  UISeachMain::UPDATE_SEARCHER}}) {
    model = std::make_shared<UserProxy>(obj({{"player_id", 42}}));
    facade.registerProxy(model);
    std::map<std::string, rt::Value, std::less<>> t;
    t["search"] = rows({{2, obj({{"search_id", 2}, {"search_name", "片场寻访"}, {"need_money", 8000}})},
                        {4, obj({{"search_id", 4}, {"search_name", "星探密访"}, {"need_gold", 20}})}});
    t["city"] = rows({{1, obj({{"city_id", 1}, {"city_name", "香港仔"}})}});
    // Street 102 is put in before 101, yet the first showing is expected to choose 101, so the
    // order of insertion does not decide the default.
    t["street"] = rows({{102, obj({{"street_id", 102}, {"street_name", "跑马地"}, {"city_id", 1}})},
                        {101, obj({{"street_id", 101}, {"street_name", "中环"}, {"city_id", 1}})}});
    t["item"] = rows(
        {{3, obj({{"item_id", 3}, {"item_name", "玫瑰花束"}})}, {7, obj({{"item_id", 7}, {"item_name", "黑胶唱片"}})}});
    // Actor 1013 has a growth of 1.25 to test rounding at the half, and no liked items. Actor 1016
    // likes item 9, which has no row in the item table above.
    t["actor"] = rows(
        {{1013, obj({{"actor_id", 1013}, {"actor_name", "林志坚"}, {"actor_stage", 5}, {"growth", 1.25}})},
         {1016, obj({{"actor_id", 1016}, {"actor_name", "叶锦荣"}, {"actor_stage", 6}, {"like", "3,2;9,4;7,1;"}})}});
    // The tables and the server clock are static members of AppUtil, shared by whatever runs in
    // the process. The destructor drops the tables, and this constructor sets both again for the
    // next test.
    AppUtil::db = DBUtil::fromRaw(std::move(t));
    AppUtil::severTime.setSeconds(kNow);
  }
  ~Seach() override { AppUtil::db.reset(); }

  // Adds an idle scout to the model only. A screen that is already open takes notice of it at its
  // next update().
  std::shared_ptr<SearcherVO> addScout(int sn, int efficiency) {
    auto s = std::make_shared<SearcherVO>();
    s->searcher_sn = sn;
    s->searcher_name = "阿强";
    s->status = 1;
    s->efficiency = efficiency;
    model->searcherList.push_back(s);
    return s;
  }
  // Adds a search whose end is an absolute time in seconds; status 1 stands for a find already
  // received. The scout is fixed as number 7, so a row can name its scout only if the test also
  // called addScout(7, ...).
  std::shared_ptr<SearchVO> addSearch(int sn, int type, int result, std::int32_t end, int status = 0) {
    auto s = std::make_shared<SearchVO>();
    s->search_sn = sn;
    s->search_id = 2;
    s->searcher_sn = 7;
    s->result_type = type;
    s->result = result;
    s->status_time = end;
    s->status = status;
    model->searchList.push_back(s);
    return s;
  }
  void quest(int id, int status) {
    auto q = std::make_shared<QuestVO>();
    q->quest_id = id;
    q->status = status;
    model->questList.push_back(q);
  }
  // Opens the launch screen and runs one update() by hand, which makes the default choices that
  // the tests start from.
  std::shared_ptr<UISeachMain> launch() {
    auto s = open<UISeachMain>();
    EXPECT_TRUE(s->loaded());
    s->update();
    return s;
  }
  std::vector<std::string> messages() const { return recorder->values(Notis::UI_SHOW_MSG); }

  std::shared_ptr<UserProxy> model;
};

// Half an hour is 1800 seconds and each point of efficiency takes off 6, so 15 points give 1800 -
// 90 = 1710 seconds, shown as 00:28:30.
TEST_F(Seach, TheFirstShowingChoosesTheFirstTypeAndStreetAndProposesAScout) {
  addScout(7, 15);
  auto s = launch();
  EXPECT_EQ(s->itemsType[0]->text(), "片场寻访");
  EXPECT_EQ(s->itemsType[1]->text(), "星探密访");
  // The table has two search types, so the third button has nothing to show and is hidden.
  EXPECT_FALSE(s->itemsType[2]->visible());
  ASSERT_TRUE(s->searchDB);
  EXPECT_EQ(s->searchDB->search_id, 2);
  EXPECT_EQ(s->txtMoneyStr->text(), "消耗港币：");
  EXPECT_EQ(s->txtMoney->text(), "8,000");
  EXPECT_EQ(s->txtLocal->text(), "香港仔-中环");
  EXPECT_EQ(s->txtTime->text(), "00:28:30");
  EXPECT_EQ(s->itemsTxt[5]->text(), "15%");

  // Search 4 has only need_gold, so the click must change the label along with the amount, and
  // move the mark from the first button to this one.
  s->itemsType[1]->testClick();
  EXPECT_EQ(s->txtMoneyStr->text(), "消耗钻石：");
  EXPECT_EQ(s->txtMoney->text(), "20");
  EXPECT_FALSE(s->itemsType[1]->filters().empty()) << "the chosen type is marked";
  EXPECT_TRUE(s->itemsType[0]->filters().empty());

  // A street from the picker stays over a new showing; the type too.
  send(UISeachMain::UPDATE_LOCAL, rt::Any(std::make_shared<StreetDB>(AppUtil::db->street().at(102))));
  // A second update() stands for a new showing. It must not run the default choice again, or the
  // street would go back to 101 and the type to 2.
  s->update();
  EXPECT_EQ(s->txtLocal->text(), "香港仔-跑马地");
  EXPECT_EQ(s->searchDB->search_id, 4);
}

TEST_F(Seach, RefusalsComeInTheirOrderBeforeAnyCall) {
  auto s = launch();
  // No scout exists yet, so this click meets the first refusal although a type and a street are
  // already chosen.
  s->btnOK->testClick();
  addScout(7, 50);
  s->update();
  // An empty body clears the street that the first showing had chosen.
  send(UISeachMain::UPDATE_LOCAL, rt::Any());
  for (int i = 0; i < 5; ++i) addSearch(100 + i, 1, 3, kNow + 600);
  // The trigger list gets the same five running searches, so from here on both the missing street
  // and the full list would refuse a start.
  model->triggerList.assign(model->searchList.begin(), model->searchList.end());
  s->btnOK->testClick();  // the missing street comes before the full list
  send(UISeachMain::UPDATE_LOCAL, rt::Any(std::make_shared<StreetDB>(AppUtil::db->street().at(101))));
  s->btnOK->testClick();
  EXPECT_EQ(messages(),
            (std::vector<std::string>{"请选择星探", "请选择街道", "您当前的进程已满，不可以增加新的进程。"}));
  EXPECT_TRUE(callsOf(UISeachMain::SEARCH).empty());
}

// With no tutorial quest in the model, a successful start ends with the countdown notification and
// makes no INSTANT call.
TEST_F(Seach, AStartKeepsOneRecordPerSearchAndTellsTheCountdown) {
  addScout(7, 50);
  auto s = launch();
  s->btnOK->testClick();
  ASSERT_EQ(callsOf(UISeachMain::SEARCH).size(), 1u);
  // The arguments are the search type, the scout's number and the street, here the defaults that
  // launch() left chosen.
  EXPECT_EQ(callsOf(UISeachMain::SEARCH)[0]->args, (std::vector<rt::Value>{2, 7, 101}));
  // The update block merged the new search before the result handler runs.
  auto merged = addSearch(61, 0, 0, kNow + 1500);
  answer(UISeachMain::SEARCH, reply(obj({{"search_sn", 61},
                                         {"searcher_sn", 7},
                                         {"status_time", kNow + 1500},
                                         {"result_type", 2},
                                         {"result", 1013}})));
  // The reply names search 61, which the list already holds. The handler must write into that
  // object: a second record would count the search twice, and a replacement would leave other
  // holders with the old result 0.
  ASSERT_EQ(model->searchList.size(), 1u);
  EXPECT_EQ(model->searchList[0], merged) << "the record the countdown may hold already";
  EXPECT_EQ(merged->result, 1013);
  EXPECT_EQ(recorder->count(kTimer), 1);
  EXPECT_EQ(messages().back(), "开始搜索，……");
  EXPECT_TRUE(callsOf(UISeachMain::INSTANT).empty());
}

TEST_F(Seach, TheTutorialsSearchEndsAtOnceAndARefusalRebuildsTheCountdown) {
  // Quest 120100 with status 1 is what makes a start go on to the INSTANT call.
  quest(120100, 1);
  addScout(7, 50);
  auto s = launch();
  s->btnOK->testClick();
  answer(UISeachMain::SEARCH, reply(obj({{"search_sn", 62}, {"status_time", kNow + 1500}})));
  // The countdown must wait for the INSTANT answer, since a search that ends at once needs no row
  // there.
  EXPECT_EQ(recorder->count(kTimer), 0);
  ASSERT_EQ(callsOf(UISeachMain::INSTANT).size(), 1u);
  EXPECT_EQ(callsOf(UISeachMain::INSTANT)[0]->args, (std::vector<rt::Value>{62}));
  answer(UISeachMain::INSTANT, reply(true));
  EXPECT_EQ(recorder->count(UISeachActor::UPDATE), 1);
  EXPECT_EQ(recorder->count(kTimer), 0);

  s->btnOK->testClick();
  answer(UISeachMain::SEARCH, reply(obj({{"search_sn", 63}, {"status_time", kNow + 1500}})));
  // The second argument is an error code, so this answer is a refusal and search 63 goes on
  // running. The recorder's counts run over both rounds: the one UPDATE below is still that of
  // search 62.
  answer(UISeachMain::INSTANT, reply(rt::Value(), 1));
  EXPECT_EQ(recorder->count(kTimer), 1) << "the running search gets its row and counts towards the cap";
  EXPECT_EQ(recorder->count(UISeachActor::UPDATE), 1);
}

TEST_F(Seach, ClosingByTheQuestNotification) {
  launch();
  send(UISeachMain::COLSE_SEACHUI);
  EXPECT_EQ(recorder->values(Notis::UI_HIDE), (std::vector<std::string>{"UISeachMain"}));
}

// Rows are ordered by end time, latest first, not by the order of adding: the ends at -10, -20,
// -30 and -86340 seconds put searches 1, 3, 4 and 2 in rows 0 to 3.
TEST_F(Seach, ResultRowsByKindStateAndWindow) {
  addScout(7, 50);
  addSearch(1, 1, 3, kNow - 10, 1);                     // an item already received
  addSearch(2, 2, 1013, kNow - (23 * 3600 + 59 * 60));  // one minute left
  addSearch(3, 3, 4242, kNow - 20);                     // an actor the tables lack
  addSearch(4, 2, 1013, kNow - 30, 1);                  // signed already
  auto list = open<UISeachActor>();
  list->update();
  ASSERT_EQ(list->shown().size(), 4u);
  // For result type 1 the result is an item id, so 3 becomes the item's name. The event text takes
  // the scout's name through searcher_sn 7.
  const auto& item = *list->itemsList[0];
  EXPECT_EQ(item.itemsEvent[0]->text(), "机缘巧合，阿强在搜索中无意间发现了一个珍贵物品！");
  EXPECT_EQ(item.itemsEvent[2]->text(), "玫瑰花束x1");
  EXPECT_EQ(item.btnOK->text(), "查看");
  EXPECT_FALSE(item.btnOK->enable());
  // Actor 4242 cannot be looked up, so the row offers no button and starts no timer, although its
  // day has hardly begun.
  const auto& unknown = *list->itemsList[1];
  EXPECT_FALSE(unknown.btnOK->enable());
  EXPECT_FALSE(unknown.counting());
  const auto& signedUp = *list->itemsList[2];
  EXPECT_FALSE(signedUp.btnOK->enable());
  EXPECT_FALSE(signedUp.txtTime->visible());
  auto& open = *list->itemsList[3];
  EXPECT_EQ(open.txtName->text(), "林志坚");
  EXPECT_TRUE(open.btnOK->enable());
  EXPECT_EQ(open.txtTime->text(), "00:01:00");
  EXPECT_TRUE(open.counting());

  // The server clock is set before the timers run, so the ticks already see the new time. The
  // window is 86400 seconds and 86340 had passed: 59 more leave 1, and 60 leave none.
  AppUtil::severTime.setSeconds(kNow + 59);
  wait(59000);
  EXPECT_EQ(open.txtTime->text(), "00:00:01");
  AppUtil::severTime.setSeconds(kNow + 60);
  wait(1000);
  EXPECT_FALSE(open.btnOK->enable());
  EXPECT_FALSE(open.txtTime->visible());
  EXPECT_FALSE(open.counting()) << "a passed window stops the row's timer";
}

TEST_F(Seach, TheNegotiationNamesTheFeeTheLikedItemsAndThePrestige) {
  auto five = addSearch(2, 2, 1013, kNow - 60);
  auto epic = addSearch(3, 3, 1016, kNow - 60);
  auto actorRow = [](int id) { return std::make_shared<ActorDB>(AppUtil::db->actor().at(id)); };
  // The dialog's data pairs the search record with a copy of the actor's table row. Stage 5 gives
  // the fee of 100000 and the prestige of 200.
  auto talk = open<UISeachActorTalk>(rt::Any(std::make_shared<SeachTalkData>(SeachTalkData{five, actorRow(1013)})));
  talk->update();
  EXPECT_EQ(talk->itemsTxt[2]->text(), "100000");
  EXPECT_EQ(talk->itemsTxt[5]->text(), "1.3") << "halves up";
  EXPECT_EQ(talk->itemsElse[1]->text(), "签约费：10万");
  EXPECT_EQ(talk->itemsElse[2]->text(), "");
  EXPECT_EQ(talk->itemsElse[3]->text(), "公司声望达到：200声望");

  // The same dialog is filled again, so lines left from the first actor must be overwritten: the
  // fee line becomes empty and the liked items appear.
  talk->setData(rt::Any(std::make_shared<SeachTalkData>(SeachTalkData{epic, actorRow(1016)})));
  talk->update();
  EXPECT_EQ(talk->itemsTxt[2]->text(), "0");
  EXPECT_EQ(talk->itemsElse[1]->text(), "");
  // Item 9 is in no table: left out.
  EXPECT_EQ(talk->itemsElse[2]->text(), "喜好品：玫瑰花束×2、黑胶唱片×1");
  EXPECT_EQ(talk->itemsElse[3]->text(), "公司声望达到：2400声望");

  talk->btnOK->testClick();
  ASSERT_EQ(callsOf(UISeachActor::RECEIVE).size(), 1u);
  // The call sends the search's number 3, not the actor's id 1016.
  EXPECT_EQ(callsOf(UISeachActor::RECEIVE)[0]->args, (std::vector<rt::Value>{3}));
  answer(UISeachActor::RECEIVE, reply(rt::Value(), 1));
  EXPECT_TRUE(recorder->values(Notis::UI_HIDE).empty()) << "a refusal leaves the dialog open";

  // The liked items are looked up in the bag, which is shown by its own NAME.
  talk->btnItem->testClick();
  EXPECT_EQ(recorder->requests("bag").size(), 1u);
}

}  // namespace
