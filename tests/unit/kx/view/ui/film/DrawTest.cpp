/*
 * Renders the film department's screens one after another and checks that each picture holds more
 * than 1000 colours, which a blank or barely drawn screen would not. All of them share one
 * company, filled in the constructor with staff and films in different states so that the lists
 * have rows. The screens run in a single test, since the record begun on the type screen is handed
 * on to those after it, and a film added midway serves the later ones.
 */
#include <gtest/gtest.h>

#include "kx/view/ui/film/UIFilmChooseActor.h"
#include "kx/view/ui/film/UIFilmChooseDirector.h"
#include "kx/view/ui/film/UIFilmChoosePeople.h"
#include "kx/view/ui/film/UIFilmChooseScript.h"
#include "kx/view/ui/film/UIFilmMain.h"
#include "kx/view/ui/film/UIFilmManagementScript.h"
#include "kx/view/ui/film/UIFilmScriptScenarist.h"
#include "kx/view/ui/film/UIFilmScriptScenaristItem.h"
#include "kx/view/ui/film/UIFilmScriptScore.h"
#include "kx/view/ui/film/UIFilmScriptTheme.h"
#include "kx/view/ui/film/UIFilmScriptType.h"
#include "kx/view/ui/film/UIFilmTakenResults.h"
#include "unit/kx/view/ui/film/FilmFixture.h"

namespace {

using namespace kxtest;

// Every film screen draws with its real files and a company's records (with
// KX_SCREENSHOTS=DIR the pictures are written there for review).
class FilmDraw : public FilmTest {
 protected:
  // The first film added is the one the crew screens get as filmList[0]. The third carries a
  // director, an actor, a score and a creation time, and its names match records made above.
  FilmDraw() {
    model().playerVO.department1 = 3;
    scenarist(1, "卢伯勤", {25, 15, 10, 30});
    scenarist(2, "杨婉清", {35, 25, 10, 10});
    actor(1, "阿玲", {35, 35, 35, 35});
    actor(2, "阿华", {20, 60, 10, 15});
    director(1, "王导", {40, 20, 10, 10});
    auto a = film(1, 1, "英雄本色", 3, 3, 150);
    a->is_epic = 1;
    film(2, 1, "半斤八两", 4, 1, 60);
    auto shot = film(3, 2, "最佳拍档", 1, 1, 150);
    shot->director = "王导";
    shot->actor = "阿玲";
    shot->film_score = 610;
    shot->need_money = 9000;
    shot->create_time = kNowSec;
  }
  // Uses EXPECT, so one screen that fails to draw is reported by name and the rest are still
  // tried.
  template <class S>
  void draw(S& screen, const char* name) {
    EXPECT_GT(shot(screen, name).colours(), 1000) << name << " is not drawn";
  }
};

TEST_F(FilmDraw, EveryScreen) {
  auto hub = open<UIFilmMain>();
  hub->update();
  draw(*hub, "film_main");

  auto type = open<UIFilmScriptType>();
  type->update();
  // A type is picked before the record is taken from this screen; the theme, writer and chooser
  // screens are all opened with that record.
  type->itemsType[0]->testClick();
  draw(*type, "film_script_type");
  auto record = type->makefilmVO;
  auto theme = open<UIFilmScriptTheme>(rt::Any(record));
  theme->itemsType[0]->testClick();
  draw(*theme, "film_script_theme");
  auto writer = open<UIFilmScriptScenarist>(rt::Any(record));
  draw(*writer, "film_script_scenarist");
  auto chooser = open<UIFilmScriptScenaristItem>(rt::Any(record));
  chooser->update();
  draw(*chooser, "film_script_scenaristlist");

  // Unlike the constructor's films this one has no name and status 0. It is added before the
  // naming screen opens, which is given no record of its own.
  film(4, 0, "", 1, 2, 80);
  auto naming = open<UIFilmScriptScore>();
  naming->update();
  draw(*naming, "film_script_score");
  auto stored = open<UIFilmManagementScript>();
  stored->update();
  draw(*stored, "film_management_script");

  auto choice = open<UIFilmChooseScript>();
  choice->update();
  draw(*choice, "film_choose_script");
  auto crew = open<UIFilmChoosePeople>(rt::Any(model().filmList[0]));
  draw(*crew, "film_choose_people");
  // Index 1 is the second actor, with completions 20, 60, 10 and 15. The notification reaches the
  // crew screen still open, so the second picture shows that same screen after the choice.
  send(UIFilmChoosePeople::SELECT_ACTOR, rt::Any(model().actorList[1]));
  draw(*crew, "film_choose_people_not_met");
  auto actors = open<UIFilmChooseActor>(rt::Any(model().filmList[0]));
  actors->update();
  draw(*actors, "film_choose_actor");
  auto directors = open<UIFilmChooseDirector>(rt::Any(model().filmList[0]));
  directors->update();
  draw(*directors, "film_choose_director");
  auto results = open<UIFilmTakenResults>();
  draw(*results, "film_takenresults");
}

}  // namespace
