/*
 * Follows a stored script through shooting: choosing the script, picking an actor and a director,
 * sending the film off and releasing the result. The crew screen picks an idle actor and director
 * by itself when it is given a film, and a notification can replace either of them. The
 * requirement is shown as text and colour and does not stop the shooting; a missing person does.
 */
#include <gtest/gtest.h>

#include "kx/base/ui/ScreenClass.h"
#include "kx/util/Lang.h"
#include "kx/view/layer/office/TimerPanel.h"
#include "kx/view/ui/film/UIFilmChooseActor.h"
#include "kx/view/ui/film/UIFilmChooseDirector.h"
#include "kx/view/ui/film/UIFilmChoosePeople.h"
#include "kx/view/ui/film/UIFilmChooseScript.h"
#include "kx/view/ui/film/UIFilmTakenResults.h"
#include "runtime/display/TextField.h"
#include "unit/kx/view/ui/film/FilmFixture.h"

namespace {

using namespace kxtest;
using Lines = std::vector<std::string>;

std::uint32_t colorOf(const UIText& t) { return t.textField()->defaultTextFormat().color; }

class Shooting : public FilmTest {};

// With grade C the whole-number mean of the four completions is compared. With grade S the
// completion matching the film type counts instead: for type 3 a third value of 35 is enough
// although the mean is 8, and 34 fails although the mean is 76.
TEST_F(Shooting, RequirementByGradeAndType) {
  struct Case {
    int type, theme;  // (1, 5) has no film_set row: grade C; (3, 3) is S
    std::array<int, 4> completions;
    bool met;
  };
  // Score 70 asks for 35.
  const Case cases[] = {
      {1, 5, {34, 35, 35, 35}, false},  // mean 34.75 cuts to 34
      {1, 5, {35, 35, 35, 35}, true},
      {3, 3, {0, 0, 35, 0}, true},
      {3, 3, {90, 90, 34, 90}, false},
  };
  for (const Case& c : cases) {
    FilmVO f;
    f.film_type = c.type;
    f.film_theme = c.theme;
    f.screenplay_score = 70;
    f.set_ratings = FilmUtil::getFilmGroup(c.type, c.theme);
    ActorVO a;
    a.completion1_init = c.completions[0], a.completion2_init = c.completions[1];
    a.completion3_init = c.completions[2], a.completion4_init = c.completions[3];
    EXPECT_EQ(UIFilmChoosePeople::meets(f, a), c.met) << c.type << " " << c.completions[0];
  }
  // Type 5 has none of the four completions to match, so values of 999 do not help even against a
  // script score of 1.
  FilmVO outside;
  outside.film_type = 5;
  outside.set_ratings = "A";
  outside.screenplay_score = 1;
  ActorVO strong;
  strong.completion1_init = strong.completion2_init = strong.completion3_init = strong.completion4_init = 999;
  EXPECT_FALSE(UIFilmChoosePeople::meets(outside, strong));
}

TEST_F(Shooting, TheScriptChoiceListsStoredScriptsAndGoesOnToTheCrew) {
  film(1, 0);
  auto a = film(2, 1, "甲片");
  auto b = film(3, 1, "乙片");
  auto s = open<UIFilmChooseScript>();
  s->update();
  EXPECT_EQ(s->itemsLine[0]->film(), a);
  EXPECT_EQ(s->itemsLine[1]->film(), b);
  EXPECT_FALSE(s->itemsLine[2]->visible());
  recorder->clear();
  s->itemsLine[1]->btnOK->testClick();
  EXPECT_EQ(heard(), (Lines{"UI_HIDE:film_choose_script", "show:film_choose_people:"}));
  // The show request is the last notice, and it carries the chosen film itself, not a copy.
  auto req = recorder->heard.back().body.get<ScreenRequest>();
  ASSERT_TRUE(req);
  EXPECT_EQ(req->data.get<FilmVO>(), b);
}

TEST_F(Shooting, TheCrewIsPickedFromIdlePeopleAndTheRequirementColoured) {
  // The busy actor and director have the highest values and must be passed over. Among the idle,
  // actor 3 has a mean of 35 against 34.75, and director 2 a mean of 20 against 10.
  actor(1, "忙碌", {99, 99, 99, 99}, true);
  auto weak = actor(2, "阿华", {34, 35, 35, 35});
  auto good = actor(3, "阿玲", {35, 35, 35, 35});
  director(1, "忙导", {90, 90, 90, 90}, true);
  auto d = director(2, "王导", {40, 20, 10, 10});
  auto other = director(3, "李导", {10, 10, 10, 10});
  auto f = film(5, 1, "新片", 1, 5, 70);  // grade C
  auto s = open<UIFilmChoosePeople>(rt::Any(f));
  EXPECT_EQ(s->actor, good) << "the best mean of the idle ones";
  EXPECT_EQ(s->director, d);
  EXPECT_EQ(Lang::stripMarks(s->txtName->text()), "新片");
  EXPECT_EQ(s->itemsType[1]->text(), "剧本分数：70");
  EXPECT_EQ(s->txtAsk->text(), "演出要求：平均达成度>=35（满足条件，100%效果）");
  EXPECT_EQ(colorOf(*s->txtAsk), UIFilmChoosePeopleList::MET);
  const auto& actorLine = *s->itemsLine[0];
  EXPECT_EQ(Lang::stripMarks(actorLine.itemsType[0]->text()), "演员：阿玲");
  EXPECT_EQ(actorLine.itemsType[1]->text(), "演技达成度：35");
  for (const auto& t : actorLine.itemsType) {
    if (!t->text().empty()) {
      EXPECT_EQ(colorOf(*t), UIFilmChoosePeopleList::MET);
    }
  }
  EXPECT_EQ(Lang::stripMarks(s->itemsLine[1]->itemsType[0]->text()), "导演：王导");
  EXPECT_EQ(s->itemsLine[1]->itemsType[5]->text(), "效率：100%");

  // Plays the part of the actor chooser. The mean of actor 2 cuts to 34, one short of 35, so the
  // text and colours change while the pick stands.
  send(UIFilmChoosePeople::SELECT_ACTOR, rt::Any(weak));
  EXPECT_EQ(s->txtAsk->text(), "演出要求：平均达成度>=35（不满足条件，50%效果）");
  EXPECT_EQ(colorOf(*s->txtAsk), UIFilmChoosePeopleList::NOT_MET);
  EXPECT_EQ(colorOf(*actorLine.itemsType[4]), UIFilmChoosePeopleList::NOT_MET);
  send(UIFilmChoosePeople::SELECT_DIRECTOR, rt::Any(other));
  EXPECT_EQ(s->txtAsk->text(), "演出要求：平均达成度>=35（不满足条件，50%效果）") << "a director changes only his line";
  EXPECT_EQ(Lang::stripMarks(s->itemsLine[1]->itemsType[0]->text()), "导演：李导");

  recorder->clear();
  s->btnDown->testClick();  // the requirement never blocks
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].target, "Vr_film.make_film");
  // The order is film, director, actor: film 5, director 3, actor 2.
  EXPECT_EQ(calls[0].args, (std::vector<rt::Value>{5, 3, 2}));
  EXPECT_EQ(heard(), Lines{"UI_HIDE:film_choose_people"});
  answerOldest(reply(true));
  EXPECT_EQ(recorder->names().back(), TimerPanel::UPDATE_MENU);

  // Actor 3 and director 2 return in place of the two choices sent above, so a choice lasts for
  // one showing.
  s->setData(rt::Any(f));  // picked again on the way back
  EXPECT_EQ(s->actor, good);
  EXPECT_EQ(s->director, d);
}

// The pair (3, 3) is graded S, so the text names the completion of type 3, and the third value,
// 200, is held against 35.
TEST_F(Shooting, ANonPlainGradeComparesTheTypesCompletion) {
  actor(1, "阿强", {10, 10, 200, 10});
  director(1, "王导", {10, 10, 40, 10});
  auto f = film(5, 1, "动作片", 3, 3, 70);
  auto s = open<UIFilmChoosePeople>(rt::Any(f));
  EXPECT_EQ(s->txtAsk->text(), "演出要求：动作达成度>=35（满足条件，100%效果）");
  EXPECT_EQ(s->itemsLine[0]->itemsType[3]->text(), "动作达成度：200");
}

// One empty line is enough to stop the send: the idle director does not help while the actor is
// missing. The requirement text stays empty because there is nobody to measure.
TEST_F(Shooting, WithNobodyIdleForALineNothingIsSent) {
  actor(1, "忙碌", {99, 99, 99, 99}, true);
  director(1, "王导", {40, 20, 10, 10});
  auto f = film(5, 1, "新片");
  auto s = open<UIFilmChoosePeople>(rt::Any(f));
  EXPECT_FALSE(s->actor);
  EXPECT_EQ(s->itemsLine[0]->itemsType[0]->text(), "没有空闲的艺人。");
  EXPECT_EQ(s->txtAsk->text(), "");
  EXPECT_FALSE(s->btnDown->enable());
  s->btnDown->testClick();
  EXPECT_TRUE(calls.empty());
}

// Each chooser leaves out the busy person and names the two highest values of the idle one: 40 and
// 30 for the actor, 50 and 40 for the director.
TEST_F(Shooting, ChoosersListIdlePeopleAndHandTheChoiceBack) {
  actor(1, "忙碌", {99, 99, 99, 99}, true);
  auto a = actor(2, "阿华", {10, 40, 30, 5});
  director(1, "忙导", {90, 90, 90, 90}, true);
  auto d = director(2, "王导", {40, 20, 10, 50});
  auto f = film(5, 1, "新片");
  auto crew = open<UIFilmChoosePeople>(rt::Any(f));
  auto actors = open<UIFilmChooseActor>(rt::Any(f));
  actors->update();
  EXPECT_EQ(Lang::stripMarks(actors->txtName->text()), "请为影片\"新片\"选择艺人");
  EXPECT_EQ(actors->itemsLine[0]->actor(), a);
  EXPECT_FALSE(actors->itemsLine[1]->visible());
  EXPECT_EQ(actors->itemsLine[0]->itemsType[0]->text(), "擅长：外形、动作");
  auto directors = open<UIFilmChooseDirector>(rt::Any(f));
  directors->update();
  EXPECT_EQ(directors->itemsLine[0]->director(), d);
  EXPECT_FALSE(directors->itemsLine[1]->visible());
  EXPECT_EQ(directors->itemsLine[0]->itemsType[0]->text(), "擅长：搞笑、演技");

  // The crew screen had already picked this actor by itself, so the field is cleared first to
  // prove that the press sets it.
  crew->actor = nullptr;
  recorder->clear();
  actors->itemsLine[0]->btnOK->testClick();
  EXPECT_EQ(heard(), Lines{"UI_HIDE:UIFilChooseActor"});
  EXPECT_EQ(crew->actor, a);
  directors->itemsLine[0]->btnOK->testClick();
  EXPECT_EQ(crew->director, d);
  actors->setData({});
  EXPECT_FALSE(actors->visible());
}

class Results : public FilmTest {};

// The film in status 2 is the one on show, and its number is kept in releaseSn for the button. The
// press sends that number and closes the screen without waiting for a reply.
TEST_F(Results, ShowsTheShotFilmAndReleasesIt) {
  auto f = film(9, 2, "新片", 1, 1, 150);
  f->director = "王导";
  f->actor = "阿玲";
  f->film_score = 610;
  f->need_money = 9000;
  f->create_time = 1'700'000'000;
  auto s = open<UIFilmTakenResults>();
  EXPECT_EQ(s->releaseSn, 9);
  EXPECT_FALSE(s->mcLevel->visible());
  EXPECT_EQ(Lang::stripMarks(s->txtName->text()), "新片");
  EXPECT_EQ(s->txtTime->text(), filmscreens::dateText(1'700'000'000));
  EXPECT_EQ(Lang::stripMarks(s->txtGroup->text()), "S");
  EXPECT_EQ(s->txtScore2->text(), "610");
  EXPECT_EQ(s->txtPrestige->text(), "30");
  EXPECT_EQ(s->txtMoney->text(), "9000");
  EXPECT_EQ(s->txtActorAdd3->text(), "动作熟练度+2");
  EXPECT_EQ(s->txtActorAdd5->text(), "经验+0");
  EXPECT_EQ(s->mcStar2->value(), FilmUtil::getfilmStar(610));
  s->btnOK->testClick();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].target, "Vr_film.release_film");
  EXPECT_EQ(calls[0].args, std::vector<rt::Value>{9});
  EXPECT_EQ(heard(), (Lines{"UI_HIDE:UIFilmTakenResults", "UIBaseControl.LEFT_SHOW_INFO:"}));
}

TEST_F(Results, WithoutAShotFilmThePreviousOneIsNotReleasedAgain) {
  auto f = film(9, 2, "新片");
  auto s = open<UIFilmTakenResults>();
  // Changes the model behind the open screen. update must then clear releaseSn, or the button
  // would still send film 9.
  f->status = 3;  // released meanwhile
  s->update();
  EXPECT_EQ(s->releaseSn, 0);
  EXPECT_EQ(s->txtName->text(), "");
  EXPECT_FALSE(s->btnOK->enable());
  s->btnOK->testClick();
  EXPECT_TRUE(calls.empty());
}

}  // namespace
