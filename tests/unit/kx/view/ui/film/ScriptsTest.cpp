/*
 * Drives the naming of a finished script and the list of stored scripts against a fixture model. A
 * film in status 0 is the one the naming screen picks up, and status 1 marks a stored script that
 * can be listed and deleted. Presses queue remote calls in calls, and answerOldest plays the
 * reply, so the tests can tell what happens before a reply from what happens after it.
 */
#include <gtest/gtest.h>

#include "kx/util/DialogRecord.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/film/UIFilmManagementScript.h"
#include "kx/view/ui/film/UIFilmScriptScore.h"
#include "unit/kx/view/ui/film/FilmFixture.h"

namespace {

using namespace kxtest;
using Lines = std::vector<std::string>;

class Naming : public FilmTest {};

// Film 7 is already stored, so the screen takes film 8. The default name counts one past
// film_quantity: 4 gives the fifth film.
TEST_F(Naming, ShowsTheWaitingScriptWithTheDefaultName) {
  model().playerVO.film_quantity = 4;
  film(7, 1, "旧片");
  film(8, 0, "", 3, 3, 150);
  auto s = open<UIFilmScriptScore>();
  s->update();
  ASSERT_TRUE(s->film);
  EXPECT_EQ(s->film->film_sn, 8);
  EXPECT_EQ(s->txtName->text(), "第5部电影");
  EXPECT_EQ(s->txtTip->text(), "当前剧本名称为默认名称，您可以修改为自己喜欢的名称。");
  EXPECT_EQ(s->itemsType[0]->text(), "剧本分值：150");
  EXPECT_EQ(Lang::stripMarks(s->itemsType[4]->text()), "组合：S");
  EXPECT_EQ(s->mcStar1->value(), FilmUtil::getscreenplayStar(150));
  EXPECT_FALSE(s->btnAuto->enable());

  // The name typed here is dropped, because update fills the field with the default again.
  s->txtName->setText("我的电影");
  s->update();  // shown again while open
  EXPECT_EQ(s->txtName->text(), "第5部电影");
}

// A Chinese character counts as two units and a Latin letter as one, with 24 the longest accepted:
// twelve characters pass, thirteen make 26 and fail. Outer spaces go before measuring, and an
// empty name is sent as it is.
TEST_F(Naming, NamesAreMeasuredInDoubleByteUnitsAfterTrimming) {
  struct Case {
    const char* typed;
    const char* sent;  // null: refused
  };
  const Case cases[] = {
      {"一二三四五六七八九十一二", "一二三四五六七八九十一二"},  // 24 units
      {"一二三四五六七八九十一二三", nullptr},
      {"abcdefghijklmnopqrstuvwxy", nullptr},  // 25
      {"  一二三四五六七八九十一二  ", "一二三四五六七八九十一二"},
      {"", ""},
  };
  film(8, 0);
  auto s = open<UIFilmScriptScore>();
  for (const Case& c : cases) {
    calls.clear();
    recorder->clear();
    // Film 8 keeps status 0 through the whole loop, so update finds it waiting again for each
    // case.
    s->update();
    s->txtName->setText(c.typed);
    s->btnDown->testClick();
    if (c.sent) {
      ASSERT_EQ(calls.size(), 1u) << c.typed;
      EXPECT_EQ(calls[0].target, "Vr_film.finish_script");
      EXPECT_EQ(calls[0].args, (std::vector<rt::Value>{8, c.sent}));
      EXPECT_EQ(heard(), Lines{"UI_HIDE:film_script_score"});
      answerOldest(reply(true));
    } else {
      EXPECT_TRUE(calls.empty()) << c.typed;
      EXPECT_EQ(heard(), Lines{"UI_SHOW_MSG:您输入的名字过长！"});
      EXPECT_EQ(s->txtName->text(), c.typed) << "the typed text stays";
    }
  }
}

TEST_F(Naming, ShootingNowOpensTheScriptChoiceUnlessTheListIsFull) {
  auto f = film(8, 0);
  auto s = open<UIFilmScriptScore>();
  s->update();
  s->btnUp->testClick();
  recorder->clear();
  f->status = 1;  // as the reply's update block leaves it
  answerOldest(reply(true));
  EXPECT_EQ(heard(), (Lines{"show:film_choose_script:", "UIBaseControl.LEFT_SHOW_INFO:"}));

  // Film 8 is already in the list, so thirteen more bring it to 14 and film 9 makes fifteen. The
  // reply then ends in a message in place of the script choice.
  for (int sn = 20; model().filmList.size() < 14u; ++sn) film(sn, 3);  // 10 + 4 at product level 1
  film(9, 0);
  s->update();
  s->btnUp->testClick();
  recorder->clear();
  answerOldest(reply(true));
  EXPECT_EQ(heard(), Lines{"UI_SHOW_MSG:您的产品部作品上限已满！"});
}

TEST_F(Naming, WithoutAWaitingScriptNothingIsSent) {
  film(7, 1, "旧片");
  auto s = open<UIFilmScriptScore>();
  s->update();
  EXPECT_FALSE(s->film);
  EXPECT_FALSE(s->btnUp->enable());
  s->btnUp->testClick();
  s->btnDown->testClick();
  EXPECT_TRUE(calls.empty());
}

class StoredScripts : public FilmTest {};

// Rows follow model order and skip statuses 0 and 3, which leaves films 2 and 4. The third row has
// nothing to show and is hidden.
TEST_F(StoredScripts, ListsStoredScriptsAndDeletesAfterConfirming) {
  film(1, 0);
  auto a = film(2, 1, "甲片", 1, 1);
  film(3, 3, "已发行");
  auto b = film(4, 1, "乙片", 3, 2);
  b->is_epic = 1;
  auto s = open<UIFilmManagementScript>();
  s->update();
  ASSERT_GE(s->itemsLine.size(), 3u);
  EXPECT_EQ(s->itemsLine[0]->film(), a);
  EXPECT_EQ(s->itemsLine[1]->film(), b);
  EXPECT_FALSE(s->itemsLine[2]->visible());
  const auto& row = *s->itemsLine[1];
  EXPECT_EQ(Lang::stripMarks(row.itemsType[0]->text()), "乙片");
  EXPECT_EQ(Lang::stripMarks(row.itemsType[1]->text()), "剧本组合：C");
  EXPECT_EQ(Lang::stripMarks(row.itemsType[2]->text()), "内容类型：动作片");
  EXPECT_EQ(row.itemsType[5]->text(), "剧本类型：史诗剧本");
  EXPECT_EQ(row.image->url(), "res/img/goods/2.jpg");

  s->itemsLine[0]->btnOK->testClick();
  auto dialogs = recorder->dialogRecords();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(AppUtil::getLang(dialogs[0].content), "是否删除剧本？");
  EXPECT_TRUE(calls.empty()) << "nothing before the confirm";
  // rhand is the dialog's confirm action; running it sends the delete.
  dialogs[0].rhand(rt::Any());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].target, "Vr_film.delete_film");
  EXPECT_EQ(calls[0].args, std::vector<rt::Value>{2});
  // Once the reply is in, film 2 is gone from the model: four films become three, and film 4 moves
  // up to the first row.
  answerOldest(reply(true));
  EXPECT_EQ(model().filmList.size(), 3u);
  EXPECT_EQ(s->itemsLine[0]->film(), b) << "the list is built again";
  EXPECT_FALSE(s->itemsLine[1]->visible());
}

TEST_F(StoredScripts, DeletingTheLastLeavesAnEmptyList) {
  film(2, 1, "甲片");
  auto s = open<UIFilmManagementScript>();
  s->update();
  s->itemsLine[0]->btnOK->testClick();
  recorder->dialogRecords()[0].rhand(rt::Any());
  answerOldest(reply(true));
  EXPECT_FALSE(s->itemsLine[0]->visible());
  EXPECT_EQ(s->txtPage->text(), "0/0");
}

}  // namespace
