// The quest screens with their real packages and texts: the journal's tabs, rows, details and
// button, the accept panel's status and closing notifications, and the plot's typewriter.

#include <gtest/gtest.h>

#include "kx/control/UpdateUserCommand.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/DBUtil.h"
#include "kx/view/ui/quest/UIQuestAccept.h"
#include "kx/view/ui/quest/UIQuestMain.h"
#include "kx/view/ui/quest/UIQuestTalk.h"
#include "runtime/core/Log.h"
#include "runtime/display/TextField.h"
#include "support/ScreenFixture.h"
#include "support/Values.h"

namespace {

using namespace kxtest;

// Builds a raw table keyed by the id as a string. As text \"10\" comes before \"2\", so a reader
// that needs numeric order has to sort for itself, which the dialogue test relies on.
rt::Value rows(std::initializer_list<std::pair<int, rt::Value>> r) {
  rt::Value o = rt::Value::object();
  for (const auto& [id, row] : r) o.set(std::to_string(id), row);
  return o;
}

// The items text is a list of \"id,amount\" entries, each closed by a semicolon. The condition's
// name and the description are the same for every row, so tests tell quests apart by name, need
// and awards.
rt::Value questRow(int id, const char* name, int type, int need, int money, int gold, int prestige, const char* items) {
  return obj({{"quest_id", id},
              {"quest_name", name},
              {"quest_type", type},
              {"condition_name", "完成目标"},
              {"condition_need", need},
              {"award_money", money},
              {"award_gold", gold},
              {"award_prestige", prestige},
              {"award_items", items},
              {"description", "到铜锣湾看看"}});
}

rt::Value line(int id, int quest, const char* content) {
  return obj({{"dialogue_id", id}, {"quest_id", quest}, {"content", content}});
}

// Used for membership only: closing() reports names in the order they were heard, not in this
// order.
const std::vector<std::string> kClosing = {"UISeachMain.COLSE_SEACHUI",    "UIPersonnel.CLOSE_MENU",
                                           "GAME_HOME_OFFICE_LAYER",       "UIGoodsList_CLOSE_MENU",
                                           "CityLayerMediator.CLOSE_MENU", "UIStarfilmtelevision.CLOSE_UI"};

// Handed to the fixture as the notifications to listen for. A closing name left out here could let
// the checks that nothing was closed pass without proving it.
std::vector<std::string> interests() {
  std::vector<std::string> all = {Notis::UI_SHOW, Notis::UI_HIDE, Notis::UI_SHOW_MSG};
  all.insert(all.end(), kClosing.begin(), kClosing.end());
  return all;
}

class Quests : public ScreenTest {
 protected:
  Quests() : ScreenTest({.interests = interests()}) {
    model = std::make_shared<UserProxy>(obj({{"player_id", 42}}));
    facade.registerProxy(model);
    // Applies the update block of a reply to the model. Without it a reply carrying a quest record
    // would leave the journal's rows as they were.
    facade.registerCommand<UpdateUserCommand>(Notis::AMF_CMD_UPDATE);
    std::map<std::string, rt::Value, std::less<>> t;
    // Types 1 and 2 fill the first two tabs and no row has type 3, which leaves the third tab
    // empty. Only 220101 needs 3, so progress 1 completes a tutorial quest but not that one.
    t["quest"] = rows({{120100, questRow(120100, "初试啼声", 1, 1, 5000, 10, 10, "-1,5000;-2,10;1001,1;")},
                       {120106, questRow(120106, "铜锣湾开档", 1, 1, 0, 0, 0, "-1,0;-2,0;7,2;")},
                       {120101, questRow(120101, "招兵买马", 1, 1, 3000, 0, 10, "7,2;")},
                       {220101, questRow(220101, "今日开镜", 2, 3, 5000, 0, 10, "-1,5000;-2,0;")}});
    t["dialogue"] = rows({{10, line(10, 120100, "第三句")},
                          {2, line(2, 120100, "&playername&，你来了")},
                          {9, line(9, 120100, "片厂空了三年")},
                          {11, line(11, 120101, "别的任务")}});
    // The tables are global, so they are set for each test here and released in the destructor;
    // otherwise the next test would start with these rows.
    AppUtil::db = DBUtil::fromRaw(std::move(t));
  }
  ~Quests() override { AppUtil::db.reset(); }

  // Status 0 is not accepted, 1 is running and 2 is submitted. The returned record is the very one
  // in the model's list, so a test can watch its status change through the pointer.
  std::shared_ptr<QuestVO> quest(int id, int status, int progress = 0) {
    auto q = std::make_shared<QuestVO>();
    q->quest_id = id;
    q->status = status;
    q->condition_finish = progress;
    model->questList.push_back(q);
    return q;
  }
  // The load check is an EXPECT because a fatal ASSERT needs a function returning void, and this
  // helper hands back the screen.
  std::shared_ptr<UIQuestMain> journal() {
    auto s = open<UIQuestMain>();
    EXPECT_TRUE(s->loaded());
    s->update();
    return s;
  }
  // The panel gets its quest as the argument of the opening, unlike the journal, which reads the
  // model's list.
  std::shared_ptr<UIQuestAccept> panel(const std::shared_ptr<QuestVO>& q) {
    auto s = open<UIQuestAccept>(rt::Any(q));
    EXPECT_TRUE(s->loaded());
    s->update();
    return s;
  }
  // A successful reply whose update block carries these quest records.
  static rt::Value done(std::vector<rt::Value> quests) {
    rt::Value r = reply(true);
    // With no records the block is left out altogether, which gives the case of a success that
    // says nothing about quests.
    if (!quests.empty()) r.set("cmd", obj({{"update_quset", list(std::move(quests))}}));
    return r;
  }
  // Keeps the order of arrival and any repeats, so a comparison also catches a screen closed twice
  // or too early.
  std::vector<std::string> closing() const {
    std::vector<std::string> out;
    for (const auto& h : recorder->heard)
      if (std::find(kClosing.begin(), kClosing.end(), h.name) != kClosing.end()) out.push_back(h.name);
    return out;
  }

  std::shared_ptr<UserProxy> model;
};

struct Slot {
  std::string url, amount;
};

// A hidden picture becomes an empty slot instead of being skipped, so positions are kept: a gap in
// the middle stays visible to the comparison. Pictures and amounts are paired by index.
std::vector<Slot> shownSlots(const Items<UIImage>& pictures, const Items<UIText>& amounts) {
  std::vector<Slot> out;
  for (std::size_t k = 0; k < pictures.size(); ++k)
    out.push_back(pictures[k]->visible() ? Slot{pictures[k]->url(), amounts[k]->text()} : Slot{});
  return out;
}

// The expected list may be shorter than the row of slots; the rest must then be blank. One
// expected slot therefore also claims that the others are hidden, and an empty list claims that
// all are.
void expectSlots(const std::vector<Slot>& shown, const std::vector<Slot>& want) {
  ASSERT_GE(shown.size(), want.size());
  for (std::size_t k = 0; k < shown.size(); ++k) {
    const Slot w = k < want.size() ? want[k] : Slot{};
    EXPECT_EQ(shown[k].url, w.url) << "slot " << k;
    EXPECT_EQ(shown[k].amount, w.amount) << "slot " << k;
  }
}

// Blank rows are included, so an index here is the row's place on the screen.
std::vector<std::string> rowTexts(const UIQuestMain& s) {
  std::vector<std::string> out;
  for (const auto& r : s.itemsItem) out.push_back(r->text());
  return out;
}

TEST_F(Quests, TheJournalListsTheOpenQuestsOfEachTabWithTheirStatus) {
  quest(120100, 0);
  quest(120101, 2);  // submitted: never listed
  quest(220101, 1, 1);
  quest(120106, 1, 1);
  auto s = journal();
  EXPECT_EQ(s->itemsType[0]->getText(), "教学任务");
  EXPECT_EQ(s->itemsType[2]->getText(), "巨星任务");
  EXPECT_TRUE(s->itemsType[0]->selected());
  std::vector<std::string> rows = rowTexts(*s);
  // Rows 0 and 1 are entries 0 and 3 of the model's list: entry 1 is already submitted and entry 2
  // belongs to the second tab. A row's index is therefore not an index into the list.
  EXPECT_EQ(rows[0], "初试啼声(未接受)");
  EXPECT_EQ(rows[1], "铜锣湾开档(已完成)");
  EXPECT_EQ(rows[2], "");

  // The first quest is selected with its details.
  ASSERT_EQ(s->selected(), model->questList[0]);
  // Progress stands before the need: nothing done yet out of 1.
  EXPECT_EQ(s->txtFinish->text(), "完成目标(0/1)");
  EXPECT_NE(s->txtdescribe->textField()->htmlText().find("铜锣湾</font>"), std::string::npos) << "keywords lit";
  expectSlots(shownSlots(s->itemsLine, s->itemsTxt),
              {{"res/img/goods/-1.jpg", "5000"}, {"res/img/goods/-2.jpg", "10"}, {"res/img/goods/1001.jpg", "1"}});
  EXPECT_EQ(s->btnOK->text(), "接受");
  EXPECT_TRUE(s->btnOK->enable());

  // Tab 2: a running quest short of its need cannot be submitted.
  s->itemsType[1]->testClick();
  EXPECT_EQ(rowTexts(*s)[0], "今日开镜(进行中)");
  EXPECT_EQ(s->txtFinish->text(), "完成目标(1/3)");
  EXPECT_EQ(s->btnOK->text(), "提交");
  EXPECT_FALSE(s->btnOK->enable());
  s->itemsType[2]->testClick();
  EXPECT_EQ(s->itemsType[2]->getText(), "巨星任务") << "the chosen tab keeps its label";
  EXPECT_EQ(s->selected(), nullptr);
  EXPECT_EQ(rowTexts(*s)[0], "");
  EXPECT_EQ(s->txtFinish->text(), "");
  expectSlots(shownSlots(s->itemsLine, s->itemsTxt), {});
  s->itemsItem[0]->testClick();  // a blank row does nothing
  EXPECT_EQ(s->selected(), nullptr);

  // A quest update while tab 3 shows brings back tab 1 with its first quest.
  s->itemsType[1]->testClick();
  send(UpdateUserCommand::UPDATE_QUEST_LIST);
  EXPECT_TRUE(s->itemsType[0]->selected());
  EXPECT_FALSE(s->itemsType[1]->selected());
  EXPECT_EQ(s->selected(), model->questList[0]);

  // Pressing the complete quest's row offers its submission.
  s->itemsItem[1]->testClick();
  EXPECT_EQ(s->selected(), model->questList[3]);
  EXPECT_EQ(s->btnOK->text(), "提交");
  EXPECT_TRUE(s->btnOK->enable());
}

// Runs the same quest through the journal and the accept panel against one set of expectations, so
// the two screens cannot drift apart in when the button works or how the awards fill the slots.
TEST_F(Quests, DetailsEdgeCases) {
  struct Case {
    int id, status, progress;
    std::string row, finish;
    bool enabled;
    std::vector<Slot> slots;
  };
  const std::vector<Case> cases = {
      // Above the need is not complete: the test is equality.
      {120100,
       1,
       2,
       "初试啼声(进行中)",
       "完成目标(2/1)",
       false,
       {{"res/img/goods/-1.jpg", "5000"}, {"res/img/goods/-2.jpg", "10"}, {"res/img/goods/1001.jpg", "1"}}},
      // No money and no prestige: the prestige picture with 0; entry 2 fills slot 2 only.
      {120106,
       0,
       0,
       "铜锣湾开档(未接受)",
       "完成目标(0/1)",
       true,
       {{"res/img/goods/-3.jpg", "0"}, {}, {"res/img/goods/7.jpg", "2"}}},
      // Two entries give no item slot.
      {120101, 0, 0, "招兵买马(未接受)", "完成目标(0/1)", true, {{"res/img/goods/-1.jpg", "3000"}}},
  };
  for (const Case& c : cases) {
    // Leaves the case's quest alone in the list, so it is sure to be row 0 and the one selected.
    model->questList.clear();
    quest(c.id, c.status, c.progress);
    auto s = journal();
    EXPECT_EQ(rowTexts(*s)[0], c.row) << c.id;
    EXPECT_EQ(s->txtFinish->text(), c.finish) << c.id;
    EXPECT_EQ(s->btnOK->enable(), c.enabled) << c.id;
    expectSlots(shownSlots(s->itemsLine, s->itemsTxt), c.slots);
    auto p = panel(model->questList[0]);
    EXPECT_EQ(p->btnOK->enable(), c.enabled) << c.id;
    expectSlots(shownSlots(p->itemsLine, p->itemsTxt), c.slots);
    // Both screens leave before the next round opens them again under the same names with another
    // quest.
    facade.removeMediator(UIQuestMain::NAME);
    facade.removeMediator(UIQuestAccept::NAME);
  }
}

// A single quest that the table lacks blanks the list of every tab, even for 120100, whose row
// exists. The log line is what tells the two situations apart from an empty journal.
TEST_F(Quests, OneQuestWithoutItsRowEmptiesEveryTabAndIsLogged) {
  std::vector<std::string> logged;
  // The sink writes to a local vector by reference, so the previous sink has to be put back before
  // that vector goes out of scope.
  rt::LogSink before = rt::setLogSink([&](std::string_view l) { logged.emplace_back(l); });
  quest(120100, 0);
  auto unknown = quest(999999, 0);
  auto s = journal();
  for (int tab = 0; tab < 3; ++tab) {
    s->itemsType[tab]->testClick();
    EXPECT_EQ(rowTexts(*s)[0], "") << tab;
  }
  rt::setLogSink(before);
  EXPECT_NE(std::find(logged.begin(), logged.end(), "UITaskMain: quest 999999 has no row in table quest"),
            logged.end());

  // The panel opened for the unknown quest shows no name and offers no button, so nothing can be
  // sent for it.
  auto p = panel(unknown);
  EXPECT_EQ(p->txtName->text(), "");
  EXPECT_FALSE(p->btnOK->enable());
}

TEST_F(Quests, TheJournalCallsAndShowsOnlyWhatTheReplyBrought) {
  quest(120100, 0);
  auto s = journal();
  s->btnOK->testClick();
  ASSERT_EQ(callsOf(UIQuestAccept::ACCEPT).size(), 1u);
  // Disabled from the press until the answer, so a second tap cannot send the call twice.
  EXPECT_FALSE(s->btnOK->enable());
  // A success without a block changes no row but does free the button: the next press is expected
  // to send again.
  answer(UIQuestAccept::ACCEPT, done({}));
  EXPECT_EQ(model->questList[0]->status, 0) << "the journal changes no status itself";
  EXPECT_EQ(rowTexts(*s)[0], "初试啼声(未接受)");

  s->btnOK->testClick();
  // One record both accepts and completes the quest: status 1 with progress 1 against a need of 1.
  // The row and the button follow the model, so the next press submits.
  answer(UIQuestAccept::ACCEPT, done({obj({{"quest_id", 120100}, {"status", 1}, {"condition_finish", 1}})}));
  EXPECT_EQ(rowTexts(*s)[0], "初试啼声(已完成)");
  s->btnOK->testClick();
  ASSERT_EQ(callsOf(UIQuestAccept::FINISH).size(), 1u);

  // Refused: the message floats, the button stays disabled until a quest is chosen again.
  answer(UIQuestAccept::FINISH, reply(rt::Value(), 1));
  EXPECT_EQ(model->questList[0]->status, 1);
  EXPECT_FALSE(s->btnOK->enable());
  EXPECT_EQ(recorder->count(Notis::UI_SHOW_MSG), 1);
  s->itemsItem[0]->testClick();
  EXPECT_TRUE(s->btnOK->enable());
  EXPECT_TRUE(closing().empty()) << "only the accept panel closes other screens";
}

// The panel sets the new status from the one it saw before calling. Adding one to the current
// value would give 2 when the block had already brought 1, and trusting the block alone would
// leave 0 when it is silent; both cases must end at 1.
TEST_F(Quests, ThePanelRaisesTheStatusOnceFromTheValueBeforeTheCall) {
  struct Case {
    const char* what;
    std::vector<rt::Value> block;
  };
  for (const Case& c :
       {Case{"the block says 1", {obj({{"quest_id", 120106}, {"status", 1}})}}, Case{"the block is silent", {}}}) {
    model->questList.clear();
    // The recorder gathers across rounds, so it is emptied to keep the first round's notifications
    // out of the second.
    recorder->clear();
    auto q = quest(120106, 0);
    auto p = panel(q);
    EXPECT_EQ(p->txtTip->text(), "接受任务面板");
    EXPECT_EQ(p->txtName->text(), "铜锣湾开档");
    EXPECT_EQ(p->btnOK->text(), "接受");
    p->btnOK->testClick();
    EXPECT_FALSE(p->btnOK->enable());
    answer(UIQuestAccept::ACCEPT, done(c.block));
    EXPECT_EQ(q->status, 1) << c.what;
    EXPECT_EQ(recorder->values(Notis::UI_HIDE), std::vector<std::string>{UIQuestAccept::NAME});
    // Hidden first, then the screens of the quest close in their order.
    std::vector<std::string> names = recorder->names();
    // The names after the hiding are compared as a whole, so the closings must follow it, in
    // order, with nothing else between or behind them.
    auto hide = std::find(names.begin(), names.end(), Notis::UI_HIDE);
    EXPECT_EQ(std::vector<std::string>(hide + 1, names.end()),
              (std::vector<std::string>{"UIGoodsList_CLOSE_MENU", "GAME_HOME_OFFICE_LAYER"}))
        << c.what;
    facade.removeMediator(UIQuestAccept::NAME);
  }

  // Submitting the same quest: 1 becomes 2 once, and the same two notifications follow.
  recorder->clear();
  // Left over from the last round, where it was accepted. Progress 1 meets the need of 1, which
  // turns the panel to submission and enables its button.
  auto q = model->questList[0];
  q->condition_finish = 1;
  auto p = panel(q);
  EXPECT_EQ(p->txtTip->text(), "提交任务面板");
  EXPECT_EQ(p->btnOK->text(), "提交");
  p->btnOK->testClick();
  answer(UIQuestAccept::FINISH, done({obj({{"quest_id", 120106}, {"status", 2}})}));
  // The block already brought 2, so a further step on top of it would show here as 3.
  EXPECT_EQ(q->status, 2);
  EXPECT_EQ(closing(), (std::vector<std::string>{"UIGoodsList_CLOSE_MENU", "GAME_HOME_OFFICE_LAYER"}));
}

TEST_F(Quests, ARefusedAcceptChangesNothingAndClosesNothing) {
  auto q = quest(120101, 0);
  auto p = panel(q);
  p->btnOK->testClick();
  answer(UIQuestAccept::ACCEPT, reply(rt::Value(), 1));
  EXPECT_EQ(q->status, 0);
  EXPECT_FALSE(p->btnOK->enable()) << "until the panel is refreshed";
  EXPECT_EQ(recorder->count(Notis::UI_HIDE), 0);
  EXPECT_TRUE(closing().empty());
  // The refusal left the status at 0, so a refresh works out the button anew and allows another
  // try.
  p->update();
  EXPECT_TRUE(p->btnOK->enable());
}

// The mapping from quest to closings is asked directly, without opening a panel. Order inside an
// entry counts, as for 120106 and 120108 with two names each, and a quest without screens of its
// own gives an empty list.
TEST_F(Quests, EachTutorialQuestClosesItsOwnScreens) {
  using V = std::vector<std::string>;
  const std::vector<std::pair<int, V>> table = {
      {120101, {"UISeachMain.COLSE_SEACHUI"}},
      {120102, {"UIPersonnel.CLOSE_MENU"}},
      {120103, {"UIPersonnel.CLOSE_MENU"}},
      {120104, {"UIPersonnel.CLOSE_MENU"}},
      {120107, {"UIPersonnel.CLOSE_MENU"}},
      {120105, {"GAME_HOME_OFFICE_LAYER"}},
      {120106, {"UIGoodsList_CLOSE_MENU", "GAME_HOME_OFFICE_LAYER"}},
      {120108, {"UIPersonnel.CLOSE_MENU", "CityLayerMediator.CLOSE_MENU"}},
      {120109, {"UIStarfilmtelevision.CLOSE_UI"}},
      {120100, {}},
      {220101, {}},
  };
  for (const auto& [id, notes] : table) EXPECT_EQ(UIQuestAccept::closeNotes(id), notes) << id;
}

class QuestTalk : public Quests {
 protected:
  // Name and sex are set before the opening because the plot puts them into its lines. The quest
  // is also added to the model's list, so a test that opens the plot twice clears that list.
  std::shared_ptr<UIQuestTalk> talk(int questId, const char* name, int sex) {
    model->playerVO.player_name = name;
    model->playerVO.sex = sex;
    auto s = open<UIQuestTalk>(rt::Any(quest(questId, 0)));
    EXPECT_TRUE(s->loaded());
    s->update();
    return s;
  }
  static std::string shown(const UIQuestTalk& s) { return s.txtTalk->text(); }
  // The plot acts as the finger goes down, anywhere on it.
  static void fingerDown(const UIQuestTalk& s) {
    rt::MouseEvent e(rt::MouseEvent::MOUSE_DOWN, true, 0, 0);
    s.content()->dispatchEvent(e);
  }
};

TEST_F(QuestTalk, LinesPlayInDialogueOrderWithThePlayersName) {
  for (const auto& [sex, address] : {std::pair{1, "大哥哥"}, std::pair{2, "大姐姐"}}) {
    auto s = talk(120100, "阿明", sex);
    ASSERT_EQ(s->lines().size(), 3u);
    // The placeholder gives way to the name followed by a form of address chosen by sex, 1 or 2.
    EXPECT_EQ(s->lines()[0], std::string("阿明") + address + "，你来了");
    EXPECT_EQ(s->lines()[1], "片厂空了三年");  // 9 before 10: ordered as numbers
    EXPECT_EQ(s->lines()[2], "第三句");
    facade.removeMediator(UIQuestTalk::NAME);
    model->questList.clear();
  }
}

// Follows one plot from its first tick to the accept panel. A tick takes 30 ms and tick n shows n
// - 1 characters, so each wait below stands for an exact number of characters.
TEST_F(QuestTalk, TypingShowsOneCharacterPerTickAndAPressCompletesTheLine) {
  auto s = talk(120100, "阿明", 1);
  EXPECT_TRUE(s->typing());
  EXPECT_EQ(shown(*s), "");
  wait(30);  // tick 1 shows nothing yet
  EXPECT_EQ(shown(*s), "");
  wait(30);
  EXPECT_EQ(shown(*s), "阿");
  wait(30);
  EXPECT_EQ(shown(*s), "阿明");
  // "阿明大哥哥，你来了" is 9 characters: whole at tick 10, stopped at tick 11.
  wait(210);
  // Three ticks have gone by and 210 ms adds seven, so this is tick 10 with all 9 characters.
  // Typing ends one tick later, when there is nothing left to add.
  EXPECT_EQ(shown(*s), "阿明大哥哥，你来了");
  EXPECT_TRUE(s->typing());
  wait(30);
  EXPECT_FALSE(s->typing());

  // Two quick presses: the first starts the line, a press while typing completes it.
  fingerDown(*s);
  EXPECT_TRUE(s->typing());
  wait(90);
  // The tick count starts over with each line: three ticks, two characters.
  EXPECT_EQ(shown(*s), "片厂");
  fingerDown(*s);
  EXPECT_FALSE(s->typing());
  EXPECT_EQ(shown(*s), "片厂空了三年");
  fingerDown(*s);
  fingerDown(*s);
  // The first press started the third line and the second completed it, with no tick in between.
  EXPECT_EQ(shown(*s), "第三句");

  // Past the last line the quest goes to the accept panel and the plot hides.
  recorder->clear();
  fingerDown(*s);
  ASSERT_EQ(recorder->requests(UIQuestAccept::NAME).size(), 1u);
  // The panel receives the same record the plot was opened with, so a status raised there is seen
  // by every holder.
  EXPECT_EQ(recorder->requests(UIQuestAccept::NAME)[0].get<QuestVO>(), s->quest());
  EXPECT_EQ(recorder->values(Notis::UI_HIDE), std::vector<std::string>{UIQuestTalk::NAME});

  // A new showing starts again from the first line.
  s->update();
  wait(60);
  // Two ticks after the new showing one character is out, so both the line and the tick count were
  // reset.
  EXPECT_EQ(shown(*s), "阿");
}

// The text reads back with its brackets and ampersand while the HTML source has no bold tag, so
// the name must be escaped when it is put into the line.
TEST_F(QuestTalk, ThePlayersNameIsNeverMarkup) {
  auto s = talk(120100, "<b>阿&明</b>", 2);
  fingerDown(*s);  // the whole line at once
  EXPECT_EQ(shown(*s), "<b>阿&明</b>大姐姐，你来了");
  EXPECT_EQ(s->txtTalk->textField()->htmlText().find("<b>"), std::string::npos);
}

// With no line to play, the showing itself hands the quest over and hides the plot; no press is
// needed.
TEST_F(QuestTalk, AQuestWithoutLinesGoesStraightToTheAcceptPanel) {
  auto s = talk(120106, "阿明", 1);
  EXPECT_EQ(recorder->requests(UIQuestAccept::NAME).size(), 1u);
  EXPECT_EQ(recorder->values(Notis::UI_HIDE), std::vector<std::string>{UIQuestTalk::NAME});
}

// In UTF-8 each of the five Chinese characters takes three bytes and the letter one, 16 bytes for
// 6 characters. The first 3 are thus 7 bytes, and a cut by bytes would split a character. Asking
// for more than there are gives the whole text.
TEST(QuestTalkText, FirstCharactersCountCharactersNotBytes) {
  const std::string text = "九龙a的戏院";
  EXPECT_EQ(UIQuestTalk::charCount(text), 6u);
  EXPECT_EQ(UIQuestTalk::firstChars(text, 0), "");
  EXPECT_EQ(UIQuestTalk::firstChars(text, 1), "九");
  EXPECT_EQ(UIQuestTalk::firstChars(text, 3), "九龙a");
  EXPECT_EQ(UIQuestTalk::firstChars(text, 6), text);
  EXPECT_EQ(UIQuestTalk::firstChars(text, 9), text);
}

}  // namespace
