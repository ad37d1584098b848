/*
 * Opens the film hub over a model filled by the fixture, then reads its labels and presses its
 * buttons. What a press does is judged from the notifications the recorder heard: a request to
 * show a screen, or a refusal message.
 */
#include <gtest/gtest.h>

#include "kx/view/ui/UIDepartmentHub.h"
#include "kx/view/ui/film/UIFilmMain.h"
#include "unit/kx/view/ui/film/FilmFixture.h"

namespace {

using namespace kxtest;
using Lines = std::vector<std::string>;

class FilmMain : public FilmTest {};

TEST_F(FilmMain, StatusLinesCarryTheFilmDepartmentsLevel) {
  model().playerVO.department3 = 4;
  auto hub = open<UIFilmMain>();
  ASSERT_GE(hub->itemsButton.size(), 3u);
  EXPECT_EQ(hub->itemsButton[0]->text(), "编写剧本");
  EXPECT_EQ(hub->statusText(), "部门:电影部\n等级:4级");
  EXPECT_EQ(hub->counterName(), "open_film_number_42");
}

TEST_F(FilmMain, ButtonsRunTheChecksBeforeOpening) {
  auto hub = open<UIFilmMain>();
  struct Case {
    std::function<void()> arrange;
    std::size_t button;
    Lines heard;
  };
  // The order matters: one model serves the whole table, so each row starts from what earlier rows
  // added. The scenarist of the third row is still there when button 2 first asks for an actor and
  // a director.
  const Case cases[] = {
      {[] {}, 1, {"show:film_management_script:"}},
      {[] {}, 0, {"UI_SHOW_MSG:至少拥有1名编剧。"}},
      {[this] {
         scenarist(1, "卢伯勤", {1, 1, 1, 1});
       },
       0,
       {"show:film_script_type:"}},
      {[this] { film(1, 0); }, 0, {"UI_SHOW_MSG:正在编剧中！"}},
      {[] {}, 2, {"UI_SHOW_MSG:至少拥有1名艺人、1名编剧、1名导演。"}},
      {[this] {
         actor(1, "阿玲", {1, 1, 1, 1});
         director(1, "王导", {1, 1, 1, 1});
       },
       2,
       {"show:film_choose_script:"}},
      {[this] { film(2, 2); }, 2, {"UI_SHOW_MSG:正在拍摄中，请检查！"}},
  };
  for (const Case& c : cases) {
    c.arrange();
    recorder->clear();
    hub->itemsButton[c.button]->testClick();
    EXPECT_EQ(heard(), c.heard) << c.button;
  }
}

}  // namespace
