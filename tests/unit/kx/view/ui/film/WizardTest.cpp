/*
 * Walks through writing a script: film type, then theme, then scenarist. A single MakefilmVO
 * travels between the type and theme steps as the data of each show request and collects the
 * choices, so going back keeps what was chosen. The scenarist step turns such a record into a
 * remote call and closes before the reply comes. Two helpers that rank values and compare levels
 * are tested on their own.
 */
#include <gtest/gtest.h>

#include "kx/base/ui/ScreenClass.h"
#include "kx/util/FilterUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/layer/office/TimerPanel.h"
#include "kx/view/ui/film/FilmScreens.h"
#include "kx/view/ui/film/UIFilmScriptScenarist.h"
#include "kx/view/ui/film/UIFilmScriptScenaristItem.h"
#include "kx/view/ui/film/UIFilmScriptTheme.h"
#include "kx/view/ui/film/UIFilmScriptType.h"
#include "unit/kx/view/ui/film/FilmFixture.h"

namespace {

using namespace kxtest;
using Lines = std::vector<std::string>;

// Looks from the newest notice back, since the same screen can be asked for more than once. Gives
// null when no request for that screen was heard.
std::shared_ptr<MakefilmVO> shownRecord(const NotificationRecorder& r, const std::string& name) {
  for (auto it = r.heard.rbegin(); it != r.heard.rend(); ++it)
    if (it->name == Notis::UI_SHOW && it->type == name)
      if (auto req = it->body.get<ScreenRequest>()) return req->data.get<MakefilmVO>();
  return nullptr;
}

// Equal values keep the order of the names: with 1, 7, 7, 9 the 9 comes first and the earlier 7
// takes second place.
TEST(FilmScreens, GoodAtNamesTheTwoHighestTiesInKindOrder) {
  const std::array<std::string, 4> names = {"演技", "外形", "动作", "搞笑"};
  struct Case {
    std::array<int, 4> values;
    const char* text;
  };
  // 9 against 100 by value, not by text.
  for (const Case& c : {Case{{9, 100, 30, 10}, "外形、动作"}, Case{{5, 5, 5, 5}, "演技、外形"},
                        Case{{1, 7, 7, 9}, "搞笑、外形"}, Case{{0, 0, 0, 3}, "搞笑、演技"}})
    EXPECT_EQ(filmscreens::goodAt(c.values, names), c.text);
}

// A need of 0 means the row has no level, and it stays shut even at level 10; otherwise it opens
// once the level reaches the need.
TEST(FilmScreens, ARowOpensFromItsLevelAndNeverWithoutOne) {
  struct Case {
    int need, level;
    bool open;
  };
  for (const Case& c : {Case{0, 10, false}, Case{3, 2, false}, Case{3, 3, true}, Case{1, 1, true}, Case{0, 0, false}})
    EXPECT_EQ(filmscreens::opened(c.need, c.level), c.open) << c.need << " at " << c.level;
}

class Wizard : public FilmTest {};

TEST_F(Wizard, TypesInIdOrderOpenedByThePresidentsLevel) {
  struct Case {
    int level;
    std::vector<bool> enabled;
  };
  // Types 1 and 2 need level 1, type 3 level 2, type 4 level 3.
  for (const Case& c : {Case{1, {true, true, false, false}}, Case{3, {true, true, true, true}}}) {
    model().playerVO.department1 = c.level;
    auto s = open<UIFilmScriptType>();
    s->update();
    ASSERT_GE(s->itemsType.size(), 4u);
    EXPECT_EQ(Lang::stripMarks(s->itemsType[0]->text()), "文艺片");
    EXPECT_EQ(Lang::stripMarks(s->itemsType[3]->text()), "喜剧片");
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(s->itemsType[i]->enable(), c.enabled[i]) << c.level << " " << i;
    EXPECT_FALSE(s->itemsType[4]->visible()) << "a button without a type is not shown";
    // Each pass opens the screen under the same name, so the old one is removed before the next
    // level is tried.
    facade.removeMediator(UIFilmScriptType::NAME);
  }
}

TEST_F(Wizard, TypeThenThemeGradesThePairAndCarriesOneRecord) {
  model().playerVO.department1 = 10;
  auto type = open<UIFilmScriptType>();
  type->update();
  EXPECT_FALSE(type->btnDown->enable());
  EXPECT_FALSE(type->btnUp->enable());
  type->itemsType[2]->testClick();
  EXPECT_TRUE(type->btnDown->enable());
  EXPECT_EQ(type->itemsType[2]->filters(), FilterUtil::MOUSE_DOWN());
  type->btnDown->testClick();
  EXPECT_EQ(heard(), (Lines{"show:film_script_theme:", "UI_HIDE:film_script_type"}));
  auto record = shownRecord(*recorder, "film_script_theme");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->film_type, 3);
  EXPECT_TRUE(type->itemsType[2]->filters().empty()) << "the highlight goes with the step";

  auto theme = open<UIFilmScriptTheme>(rt::Any(record));
  EXPECT_TRUE(theme->visible());
  EXPECT_FALSE(theme->btnDown->enable());
  EXPECT_EQ(theme->txtType->text(), "");
  struct Press {
    std::size_t button;
    const char* theme;
    const char* grade;
  };
  // (3, 3) is an S pair; (3, 2) has no row of film_set and grades C.
  for (const Press& p : {Press{2, "警匪", "S"}, Press{1, "校园", "C"}}) {
    // Each press grades the pair again in the same record, so the S of the first press is replaced
    // by C.
    theme->itemsType[p.button]->testClick();
    EXPECT_TRUE(theme->btnDown->enable());
    EXPECT_EQ(Lang::stripMarks(theme->txtType->text()), "动作片");
    EXPECT_EQ(Lang::stripMarks(theme->txtTheme->text()), p.theme);
    EXPECT_EQ(Lang::stripMarks(theme->txtGroup->text()), p.grade);
    EXPECT_EQ(record->film_group, p.grade);
  }
  recorder->clear();
  theme->btnUp->testClick();
  EXPECT_EQ(heard(), (Lines{"show:film_script_type:", "UI_HIDE:film_script_theme"}));
  EXPECT_FALSE(theme->btnDown->enable());
  // The very record that came in goes back to the type step, so nothing chosen so far is lost.
  EXPECT_EQ(shownRecord(*recorder, "film_script_type"), record);

  theme->setData(rt::Any(record));  // back again: the texts stay, the way on waits for a press
  EXPECT_EQ(Lang::stripMarks(theme->txtGroup->text()), "C");
  EXPECT_FALSE(theme->btnDown->enable());
  // A showing without a record hides the step.
  theme->setData({});
  EXPECT_FALSE(theme->visible());
}

// Level 2 opens the first four themes. A bare record is enough here, since the buttons follow the
// level and not the choices.
TEST_F(Wizard, ThemesOfTheFixtureTableFollowTheirLevels) {
  model().playerVO.department1 = 2;
  auto theme = open<UIFilmScriptTheme>(rt::Any(std::make_shared<MakefilmVO>()));
  ASSERT_GE(theme->itemsType.size(), 8u);
  // Themes need levels 1, 1, 2, 2, 3, 4, 5, 7.
  const std::vector<bool> enabled = {true, true, true, true, false, false, false, false};
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(theme->itemsType[i]->enable(), enabled[i]) << i;
}

class Writing : public FilmTest {
 protected:
  // Type 1 with theme 2 is a pair graded A, which the scenarist step shows.
  std::shared_ptr<MakefilmVO> record(int type = 1, int theme = 2) {
    auto r = std::make_shared<MakefilmVO>();
    r->film_type = type;
    r->film_theme = theme;
    return r;
  }
};

// Number 1 has the highest value but is busy, so the step puts number 2 into the record. A choice
// sent by notification replaces it, and the call then carries type 1, theme 2 and scenarist 3.
TEST_F(Writing, PicksAnIdleScenaristAndWritesWithTheChosenOne) {
  scenarist(1, "卢伯勤", {90, 10, 10, 10}, true);  // the best, but writing already
  scenarist(2, "杨婉清", {35, 25, 10, 10});
  auto other = scenarist(3, "简志强", {10, 10, 30, 30});
  auto r = record();
  auto s = open<UIFilmScriptScenarist>(rt::Any(r));
  ASSERT_TRUE(r->scenaristVO);
  EXPECT_EQ(r->scenaristVO->scenarist_sn, 2);
  EXPECT_EQ(Lang::stripMarks(s->itemsType[0]->text()), "杨婉清");
  EXPECT_EQ(s->itemsType[1]->text(), "演技倾向：35");
  EXPECT_EQ(s->itemsType[5]->text(), "效率：90%");
  EXPECT_EQ(s->itemsType[6]->text(), "熟练度：5");
  EXPECT_EQ(Lang::stripMarks(s->txtGroup->text()), "组合：A");
  EXPECT_EQ(s->bj_image->url(), "res/img/head/81.jpg");

  send(UIFilmScriptScenarist::SELECT_SCENARIST, rt::Any(other));
  EXPECT_EQ(Lang::stripMarks(s->itemsType[0]->text()), "简志强");
  s->btnDown->testClick();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].target, "Vr_film.make_script");
  EXPECT_EQ(calls[0].args, (std::vector<rt::Value>{1, 2, 3}));
  EXPECT_EQ(heard(), Lines{"UI_HIDE:film_script_scenarist"}) << "closed at once";
  answerOldest(reply(true));
  EXPECT_EQ(recorder->names().back(), TimerPanel::UPDATE_MENU);

  // The choice of number 3 is not kept: filling the step again overwrites the scenarist in the
  // record.
  s->setData(rt::Any(r));  // a later showing picks again
  EXPECT_EQ(r->scenaristVO->scenarist_sn, 2);
}

// The busy scenarist is not used as a fallback. The record has no scenarist, the button is off,
// and a press neither sends a call nor closes the step.
TEST_F(Writing, WithNoIdleScenaristNothingIsSent) {
  scenarist(1, "卢伯勤", {90, 10, 10, 10}, true);
  auto r = record();
  auto s = open<UIFilmScriptScenarist>(rt::Any(r));
  EXPECT_FALSE(r->scenaristVO);
  EXPECT_FALSE(s->btnDown->enable());
  EXPECT_EQ(s->itemsType[0]->text(), "没有空闲的编剧");
  s->btnDown->testClick();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(recorder->heard.empty());
}

// The two idle scenarists fill the first two rows in model order. Number 2 has 100 and 35 as
// highest values, so the fourth kind is named before the first.
TEST_F(Writing, TheChooserListsIdleScenaristsAndHandsTheChoiceBack) {
  scenarist(1, "卢伯勤", {90, 10, 10, 10}, true);
  auto second = scenarist(2, "杨婉清", {35, 25, 10, 100});
  scenarist(3, "简志强", {10, 10, 30, 30});
  auto chooser = open<UIFilmScriptScenaristItem>(rt::Any(record()));
  chooser->update();
  EXPECT_EQ(chooser->txtName->text(), "请为影片选择编剧");
  ASSERT_GE(chooser->itemsLine.size(), 3u);
  EXPECT_EQ(chooser->itemsLine[0]->scenarist(), second);
  EXPECT_EQ(chooser->itemsLine[0]->itemsType[0]->text(), "擅长：搞笑、演技");
  EXPECT_TRUE(chooser->itemsLine[1]->visible());
  EXPECT_FALSE(chooser->itemsLine[2]->visible()) << "the busy one is not listed";
  EXPECT_EQ(chooser->txtPage->text(), "1/1");

  // The step gets a record of its own, so the chooser's pick has to be handed over and cannot
  // arrive through shared data.
  auto step = open<UIFilmScriptScenarist>(rt::Any(record()));
  recorder->clear();
  chooser->itemsLine[1]->btnOK->testClick();
  EXPECT_EQ(heard(), Lines{"UI_HIDE:film_script_scenaristlist"});
  ASSERT_TRUE(step->record()->scenaristVO);
  EXPECT_EQ(step->record()->scenaristVO->scenarist_sn, 3);
}

}  // namespace
