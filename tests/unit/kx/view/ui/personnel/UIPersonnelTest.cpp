// The talent market: the per-tab cache until the refresh time and its countdown, the order and
// lines of each kind's rows, the cap dialog and recruiting.

#include <gtest/gtest.h>

#include "PersonnelFixture.h"
#include "kx/util/DialogRecord.h"
#include "kx/view/ui/personnel/UIPersonnel.h"
#include "runtime/display/TextField.h"

namespace {

using namespace kxtest;

// The server methods behind the three tabs used here; callsOf() and answer() look calls up by
// these names.
constexpr const char* kActors = "Vr_worker.get_market_actor_list";
constexpr const char* kDirectors = "Vr_worker.get_market_director_list";
constexpr const char* kScenarists = "Vr_worker.get_market_scenarist_list";

// A market reply holds the rows and the server second at which they expire. Tests give that second
// relative to kNow, the fixture's starting time.
rt::Value market(double refresh, std::vector<rt::Value> rows) {
  return reply(obj({{"refresh_time", refresh}, {"list", list(std::move(rows))}}));
}
// The growth of 1.15 is chosen for the rounding: the row has to show it as 1.2.
rt::Value actor(int sn, const std::string& name, int t1 = 13, int t2 = 8, int t3 = 6, int t4 = 4) {
  return obj({{"actor_sn", sn},
              {"actor_name", name},
              {"talent1", t1},
              {"talent2", t2},
              {"talent3", t3},
              {"talent4", t4},
              {"growth", 1.15},
              {"head_id", 3}});
}
// Id 0 has no row in the fixture's director table, which makes a generic director; ids 2 and 10
// have one.
rt::Value director(int sn, int id, const std::string& name = "导演") {
  return obj({{"director_sn", sn},
              {"director_id", id},
              {"director_name", name},
              {"talent1", 10},
              {"talent2", 20},
              {"talent3", 30},
              {"talent4", 40},
              {"efficiency", 50}});
}

class Market : public PersonnelTest {
 protected:
  std::shared_ptr<UIPersonnel> show() {
    auto s = open<UIPersonnel>();
    EXPECT_TRUE(s->loaded());
    s->update();
    return s;
  }
  // Reads the eight texts of a row, hidden or not, down the left column and then the right. A line
  // that a kind does not use is expected as an empty text.
  static std::vector<std::string> lines(const UIPersonnelItem& row) {
    std::vector<std::string> out;
    for (const auto& t : row.itemsType) out.push_back(t->text());
    return out;
  }
  // Unlike the roster's helper this one strips nothing, since a market name has to read back
  // exactly as typed.
  static std::vector<std::string> names(const UIPersonnel& s) {
    std::vector<std::string> out;
    for (const auto& row : s.itemsLine)
      if (row->visible()) out.push_back(row->txtName->text());
    return out;
  }
};

// Follows the list through fetch, countdown, expiry and refetch. wait() moves the server time as
// well, so each wait has to be added up to know where the list stands.
TEST_F(Market, FirstShowingFetchesTheActorsOnceAndServesThemFromTheCacheUntilTheRefreshTime) {
  auto s = show();
  ASSERT_EQ(callsOf(kActors).size(), 1u);
  EXPECT_EQ(s->selectedType, UIPersonnel::TAB_ACTOR);
  EXPECT_FALSE(s->timerRunning()) << "no countdown while the first list is out";
  EXPECT_EQ(s->txtTime->text(), "");
  s->update();  // a second showing while the call is out asks nothing more
  // These three seconds count: the reply below arrives at kNow + 3.
  wait(3000);
  EXPECT_EQ(callsOf(kActors).size(), 1u);

  answer(kActors, market(kNow + 10, {actor(1, "李小龙"), actor(2, "周润发")}));
  EXPECT_TRUE(s->timerRunning());
  EXPECT_EQ(names(*s), (std::vector<std::string>{"李小龙", "周润发"}));
  // Now kNow + 4, so a list that expires at kNow + 10 has 6 seconds left.
  wait(1000);
  EXPECT_EQ(s->txtTime->text(), "00:00:06");

  s->itemsType[2]->testClick();
  EXPECT_EQ(callsOf(kActors).size(), 1u) << "cached until the refresh time";

  // Now kNow + 11, one second past the refresh time. The countdown stops when the refetch goes
  // out, otherwise each further tick would find the old list expired and ask again.
  wait(7000);  // past the refresh time: one refetch, and the countdown waits for it
  EXPECT_EQ(callsOf(kActors).size(), 2u);
  EXPECT_FALSE(s->timerRunning());
  // A list that arrives expired is still shown, and the countdown runs on it, so the next fetch
  // waits for a tick instead of following the reply at once.
  answer(kActors, market(kNow - 1, {actor(3, "成龙")}));  // already past when it arrives
  EXPECT_EQ(names(*s), (std::vector<std::string>{"成龙"}));
  wait(1000);
  EXPECT_EQ(callsOf(kActors).size(), 3u) << "asked again on the next tick";
}

// One list call is out at a time. Choosing another tab meanwhile only changes the selection, and
// the reply to the first call then triggers the fetch for the tab now chosen.
TEST_F(Market, AReplyIsFiledUnderTheTabItWasFetchedForAndShownOnlyWhileThatTabIsChosen) {
  auto s = show();
  s->itemsType[0]->testClick();  // directors, while the actors' call is out
  answer(kActors, market(kNow + 60, {actor(1, "李小龙")}));
  ASSERT_EQ(callsOf(kDirectors).size(), 1u) << "sent once the actors' call is done";
  EXPECT_EQ(s->selectedType, UIPersonnel::TAB_DIRECTOR);
  // The reply is read as the kind it was asked for. Read by the selected tab, these actors would
  // become directors and be cached in the wrong place.
  ASSERT_TRUE(s->cache.contains(UIPersonnel::TAB_ACTOR));
  EXPECT_TRUE(s->cache.at(UIPersonnel::TAB_ACTOR).list->at(0).is<ActorVO>());
  EXPECT_FALSE(s->cache.contains(UIPersonnel::TAB_DIRECTOR));
  EXPECT_TRUE(names(*s).empty()) << "the actors are not shown as directors";
  EXPECT_FALSE(s->timerRunning()) << "the directors' call is still out";

  answer(kDirectors, market(kNow + 60, {director(5, 0, "阿强")}));
  EXPECT_EQ(names(*s), (std::vector<std::string>{"阿强"}));
  EXPECT_TRUE(s->timerRunning());
  // The actors' list came in while another tab was chosen, but it was cached, so coming back shows
  // it without a second call.
  s->itemsType[2]->testClick();
  EXPECT_EQ(names(*s), (std::vector<std::string>{"李小龙"}));
  EXPECT_EQ(callsOf(kActors).size(), 1u);
}

// The list expires at kNow + 5 and the wait runs to kNow + 10, so a countdown left running would
// have sent a second call.
TEST_F(Market, TheCountdownStopsOnTheWayBackToSignInAndStartsAgainAtTheNextShowing) {
  auto s = show();
  answer(kActors, market(kNow + 5, {actor(1, "李小龙")}));
  send(Notis::EXIT_LOGIN);
  EXPECT_FALSE(s->timerRunning());
  wait(10000);
  EXPECT_EQ(callsOf(kActors).size(), 1u) << "no game call from the sign-in state";
  // The cached list is long expired by now, yet the showing only starts the countdown; the refetch
  // comes with the tick one second later.
  s->update();
  EXPECT_TRUE(s->timerRunning());
  wait(1000);
  EXPECT_EQ(callsOf(kActors).size(), 2u);
}

// The list is good for 600 seconds and hardly any time passes, so the second call can only come
// from the emptied cache.
TEST_F(Market, ClosingStopsTheCountdownAndAReloadedPlayerEmptiesTheCache) {
  auto s = show();
  answer(kActors, market(kNow + 600, {actor(1, "李小龙")}));
  send(UIPersonnel::CLOSE_MENU);
  EXPECT_FALSE(s->timerRunning());
  EXPECT_EQ(recorder->values(Notis::UI_HIDE), (std::vector<std::string>{"UIPersonnel"}));
  send(Notis::UPDATE_USER_INFO);
  s->itemsType[2]->testClick();
  EXPECT_EQ(callsOf(kActors).size(), 2u);
}

// Compared as text, "10" comes before "2" because the first characters decide, so the ids end as
// 0, 10, 2, 2. The two directors with id 2 keep their order of arrival, serial 1 before serial 4.
TEST_F(Market, DirectorsAndScenaristsAreSortedByTheirIdsAsText) {
  auto s = show();
  // The actors' call has to be answered first, even with an empty list, because the directors'
  // fetch waits for it.
  answer(kActors, market(kNow + 60, {}));
  s->itemsType[0]->testClick();
  answer(kDirectors, market(kNow + 60, {director(1, 2, "二"), director(2, 10, "十"), director(3, 0, "零"),
                                        director(4, 2, "又二")}));
  // Four directors came but a page holds three, so the order is checked on the cached list and not
  // on the rows.
  EXPECT_EQ(names(*s).size(), 3u) << "three rows a page";
  std::vector<int> ids;
  for (const auto& r : *s->cache.at(UIPersonnel::TAB_DIRECTOR).list) ids.push_back(r.get<DirectorVO>()->director_id);
  EXPECT_EQ(ids, (std::vector<int>{0, 10, 2, 2}));
  EXPECT_EQ(s->cache.at(UIPersonnel::TAB_DIRECTOR).list->at(3).get<DirectorVO>()->director_sn, 4) << "stable";

  s->itemsType[1]->testClick();
  // Ids 9 and 10 show the text order again: by number 9 would come first, as text "10" does.
  answer(kScenarists,
         market(kNow + 60, {obj({{"scenarist_id", 9}}), obj({{"scenarist_id", 10}}), obj({{"scenarist_id", 0}})}));
  ids.clear();
  for (const auto& r : *s->cache.at(UIPersonnel::TAB_SCENARIST).list) ids.push_back(r.get<ScenaristVO>()->scenarist_id);
  EXPECT_EQ(ids, (std::vector<int>{0, 10, 9}));
}

// Sets records straight into one row, without a fetch. The row is reused for the five kinds in
// turn, so a button or line left over from the kind before would show up as a mismatch.
TEST_F(Market, RowsShowTheFeesAndLinesOfTheirKind) {
  auto s = open<UIPersonnel>();
  auto& row = *s->itemsLine[0];
  struct Case {
    rt::Any record;
    std::string name;  // as the player reads it
    bool gold;
    std::vector<std::string> lines;
    bool info;
  };
  // The pair differs by id: 10 is in the fixture's table and gets a gold name, a fee of 50,000 and
  // a prestige line, while 0 is not and gets a plain name, 20,000 and an empty last line.
  auto named = std::make_shared<DirectorVO>(VOUtil::getVO<DirectorVO>(director(1, 10, "<b>黎&明</b>")));
  auto generic = std::make_shared<DirectorVO>(VOUtil::getVO<DirectorVO>(director(2, 0, "<b>阿强</b>")));
  auto scenarist = std::make_shared<ScenaristVO>(VOUtil::getVO<ScenaristVO>(
      obj({{"scenarist_id", 4}, {"scenarist_name", "编"}, {"talent1", 1}, {"efficiency", 2}})));
  auto scout = std::make_shared<SearcherVO>(VOUtil::getVO<SearcherVO>(obj({{"searcher_name", "阿辉"},
                                                                           {"talent1", 5},
                                                                           {"talent2", 5},
                                                                           {"talent3", 5},
                                                                           {"talent4", 5},
                                                                           {"proficiency", 7},
                                                                           {"efficiency", 15}})));
  const Case cases[] = {
      {std::make_shared<ActorVO>(VOUtil::getVO<ActorVO>(actor(1, "李小龙"))),
       "李小龙",
       false,
       {"演技天赋：13", "动作天赋：6", "成长率：1.2", "招募费用：300", "外形天赋：8", "搞笑天赋：4", "", ""},
       true},
      {named,
       "<b>黎&明</b>",
       true,
       {"演技倾向：10", "动作倾向：30", "效率：50%", "招募费用：50,000", "外形倾向：20", "搞笑倾向：40", "薪水：待定",
        "声望需求：10000"},
       false},
      {generic,
       "<b>阿强</b>",
       false,
       {"演技倾向：10", "动作倾向：30", "效率：50%", "招募费用：20,000", "外形倾向：20", "搞笑倾向：40", "薪水：待定",
        ""},
       false},
      {scenarist,
       "编",
       true,
       {"演技倾向：1", "动作倾向：0", "效率：2%", "招募费用：800", "外形倾向：0", "搞笑倾向：0", "薪水：待定",
        "声望需求："},
       false},
      {scout,
       "阿辉",
       false,
       {"演技眼光：5", "动作眼光：5", "熟练度：7", "招募费用：5,000", "外形眼光：5", "搞笑眼光：5", "效率：15%", ""},
       false},
  };
  for (const Case& c : cases) {
    row.setData(c.record);
    EXPECT_TRUE(row.visible());
    EXPECT_EQ(row.txtName->text(), c.name) << "the name as typed, never markup";
    // Only a gold name is set as HTML, for its font tag. The typed name inside it must then be
    // escaped, or its own <b> and & would be parsed and text() would no longer match.
    EXPECT_EQ(row.txtName->textField()->isHtml(), c.gold) << c.name;
    if (c.gold) {
      EXPECT_NE(row.txtName->textField()->htmlText().find("<font color='#FFD700'>"), std::string::npos) << c.name;
    }
    EXPECT_EQ(lines(row), c.lines) << c.name;
    EXPECT_EQ(row.btnInfo->visible(), c.info) << c.name;
    EXPECT_FALSE(row.btnOther1->visible());
    EXPECT_FALSE(row.btnOther2->visible());
  }
  // An empty record hides the row; this is how a page with fewer people than rows is drawn.
  row.setData({});
  EXPECT_FALSE(row.visible());
}

// The double nearest to 1.15 lies slightly below it, so rounding the binary value would give 1.1;
// rounding the decimal text gives 1.2. The value 9.96 checks the carry into 10.0, and 0.949 that
// rounding happens once: going through 0.95 would give 1.0.
TEST_F(Market, OneDecimalRoundsTheDecimalTextHalvesUp) {
  const std::pair<double, const char*> cases[] = {{1.15, "1.2"}, {1.25, "1.3"},  {1.04, "1.0"},
                                                  {2, "2.0"},    {9.96, "10.0"}, {0.949, "0.9"}};
  for (auto [v, text] : cases) EXPECT_EQ(UIPersonnelItem::oneDecimal(v), text) << v;
}

// With two actors employed and a cap of 2, the button opens a dialog in place of the recruit call.
// The dialog's callback then opens the president's screen, where the department is upgraded.
TEST_F(Market, AtTheCapTheDialogLeadsToThePresidentAndNothingIsSent) {
  staff(model->actorList, 100);
  staff(model->actorList, 101);  // the cap at level 1
  auto s = show();
  answer(kActors, market(kNow + 60, {actor(1, "李小龙")}));
  s->itemsLine[0]->btnOK->testClick();
  EXPECT_TRUE(callsOf("Vr_worker.recruit_actor").empty());
  std::vector<DialogRecord> d = recorder->dialogRecords();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].content,
            "<html>亲~现阶段公司只能容纳<font color='#ff0000'>2</font></html>个艺人！升级部门可以提升招募上限。\n\n"
            "<html><font color='#ff0000'>注意：升级部门需要声望</font></html>");
  EXPECT_EQ(d[0].btn1, "升级部门");
  EXPECT_EQ(d[0].btn2, "知道了");
  ASSERT_TRUE(d[0].rhand);
  d[0].rhand({});
  EXPECT_EQ(recorder->types(Notis::UI_SHOW).back(), "PresidentMain");
}

// One employed actor under the cap of 2 leaves room for the call to go out.
TEST_F(Market, ARecruitTakesTheCandidateOutOfItsTabOnly) {
  staff(model->actorList, 100);
  auto s = show();
  answer(kActors, market(kNow + 60, {actor(1, "甲"), actor(2, "乙"), actor(3, "丙"), actor(4, "丁")}));
  // Page 2 holds just the fourth candidate, so row 0 must send serial 4; taking the row index for
  // the list index would recruit the first.
  s->btnDown->testClick();
  EXPECT_EQ(names(*s), (std::vector<std::string>{"丁"}));
  s->itemsLine[0]->btnOK->testClick();
  ASSERT_EQ(callsOf("Vr_worker.recruit_actor").size(), 1u);
  EXPECT_EQ(callsOf("Vr_worker.recruit_actor")[0]->args, (std::vector<rt::Value>{4}));
  answer("Vr_worker.recruit_actor", reply(true));
  EXPECT_EQ(recorder->count("UPDATE_UIPERSONNE_LIST"), 1);
  // Without its only candidate page 2 would be empty, so the list returns to the first page.
  EXPECT_EQ(names(*s), (std::vector<std::string>{"甲", "乙", "丙"})) << "back to page 1";
  EXPECT_EQ(s->cache.at(UIPersonnel::TAB_ACTOR).list->size(), 3u);

  // A record of no cached list, or none at all, changes nothing.
  send(UIPersonnel::UPDATE_UIPERSONNE_LIST, rt::Any(std::make_shared<ActorVO>()));
  send(UIPersonnel::UPDATE_UIPERSONNE_LIST);
  EXPECT_EQ(s->cache.at(UIPersonnel::TAB_ACTOR).list->size(), 3u);

  s->itemsLine[0]->btnOK->testClick();
  answer("Vr_worker.recruit_actor", reply(rt::Value(), 7));
  // The three notices are the one from the successful recruit and the two sent by hand above, so
  // the refusal added none.
  EXPECT_EQ(recorder->count("UPDATE_UIPERSONNE_LIST"), 3) << "a refused recruit keeps the row";
  EXPECT_EQ(names(*s).size(), 3u);
}

// A refusal has to clear the fetching state as well. Were it still set, the next choice would wait
// for a call that is already over and the tab would stay empty.
TEST_F(Market, ARefusedListFetchLeavesTheCountdownStoppedAndTheNextChoiceFetchesAgain) {
  auto s = show();
  answer(kActors, reply(rt::Value(), 5));
  EXPECT_FALSE(s->timerRunning());
  EXPECT_FALSE(s->fetching());
  s->itemsType[2]->testClick();
  EXPECT_EQ(callsOf(kActors).size(), 2u);
}

}  // namespace
