/*
 * Prepares the global state the film screens work on and fills it with records. The constructor
 * loads the tables, opens a storage file in a temporary folder and registers a player; the helpers
 * then append staff and films directly to that player's lists. Each helper returns the record it
 * added, so a test can set further fields before opening a screen. Lists keep the order of the
 * calls, which matters to tests that pick records by index.
 */
#pragma once
// The film department's screens on the game's own tables, a company at chosen department
// levels, and records of its staff and films made in one line each.

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/util/FilmUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/view/layer/office/TimerPanel.h"
#include "kx/view/layer/office/TopMediator.h"
#include "kx/view/ui/film/FilmScreens.h"
#include "runtime/io/LocalStorage.h"
#include "support/ScreenFixture.h"
#include "support/TempDir.h"
#include "support/Values.h"

namespace kxtest {

// Far beyond any clock of a test: the person is busy.
inline constexpr int kBusyUntil = 2'000'000'000;

class FilmTest : public ScreenTest {
 protected:
  FilmTest()
      : ScreenTest({.interests = {Notis::UI_SHOW, Notis::UI_HIDE, Notis::UI_SHOW_MSG, TimerPanel::UPDATE_MENU,
                                  TopMediator::LEFT_SHOW_INFO}}) {
    // Read as binary, as a zip must not have its bytes translated. Any line the loader reports
    // fails the test instead of passing unnoticed.
    std::ifstream in(KX_SOURCE_DIR "/data/xml/db.zip", std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    AppUtil::db = DBUtil::init(bytes, [](std::string_view line) { ADD_FAILURE() << line; });
    // dir is a member, so it exists before this body runs.
    AppUtil::storage = std::make_shared<rt::LocalStorage>(dir / "storage.json");
    auto u = std::make_shared<UserProxy>(obj({{"player_name", "阿明"}}));
    u->playerVO.player_id = 42;
    // All departments start at level 1; a test needing more raises the field before opening its
    // screen, as FilmDraw does with 3.
    u->playerVO.department1 = 1;
    u->playerVO.department2 = 1;
    u->playerVO.department3 = 1;
    facade.registerProxy(u);
  }
  // Members are destroyed after this body, so the storage is let go while its folder still exists.
  ~FilmTest() override { AppUtil::storage.reset(); }

  UserProxy& model() { return *user(); }

  // The four talents go to talent1 to talent4 in order. A free person has status 1 and time 0, a
  // busy one status 2 and a time no test reaches; both fields have to agree.
  std::shared_ptr<ScenaristVO> scenarist(int sn, std::string name, std::array<int, 4> talents, bool busy = false) {
    auto s = std::make_shared<ScenaristVO>();
    s->scenarist_sn = sn;
    s->scenarist_name = std::move(name);
    s->status = busy ? 2 : 1;
    s->status_time = busy ? kBusyUntil : 0;
    s->talent1 = talents[0], s->talent2 = talents[1], s->talent3 = talents[2], s->talent4 = talents[3];
    s->efficiency = 90;
    s->proficiency = 5;
    s->head_id = 81;
    model().scenaristList.push_back(s);
    return s;
  }
  // Works like scenarist(), but the four numbers fill the initial completions, since an actor is
  // measured by these and not by talents.
  std::shared_ptr<ActorVO> actor(int sn, std::string name, std::array<int, 4> completions, bool busy = false) {
    auto a = std::make_shared<ActorVO>();
    a->actor_sn = sn;
    a->actor_name = std::move(name);
    a->status = busy ? 2 : 1;
    a->status_time = busy ? kBusyUntil : 0;
    a->completion1_init = completions[0], a->completion2_init = completions[1];
    a->completion3_init = completions[2], a->completion4_init = completions[3];
    a->head_id = 1;
    model().actorList.push_back(a);
    return a;
  }
  // Takes talents in the same order as scenarist(); efficiency and proficiency are fixed, so only
  // the talents and the busy state differ between directors.
  std::shared_ptr<DirectorVO> director(int sn, std::string name, std::array<int, 4> talents, bool busy = false) {
    auto d = std::make_shared<DirectorVO>();
    d->director_sn = sn;
    d->director_name = std::move(name);
    d->status = busy ? 2 : 1;
    d->status_time = busy ? kBusyUntil : 0;
    d->talent1 = talents[0], d->talent2 = talents[1], d->talent3 = talents[2], d->talent4 = talents[3];
    d->efficiency = 100;
    d->proficiency = 7;
    d->head_id = 41;
    model().directorList.push_back(d);
    return d;
  }
  // The status is stored as given, with no check against the other fields. The rating group is
  // worked out here from type and theme, so a test that changes either afterwards must set
  // set_ratings again.
  std::shared_ptr<FilmVO> film(int sn, int status, std::string name = "", int type = 1, int theme = 1, int score = 70) {
    auto f = std::make_shared<FilmVO>();
    f->film_sn = sn;
    f->status = status;
    f->film_name = std::move(name);
    f->film_type = type;
    f->film_theme = theme;
    f->screenplay_score = score;
    f->scenarist = "卢伯勤";
    f->set_ratings = FilmUtil::getFilmGroup(type, theme);
    model().filmList.push_back(f);
    return f;
  }

  std::vector<std::string> heard() const { return recorder->lines(); }

  TempDir dir;
};

}  // namespace kxtest
