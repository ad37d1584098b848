#include <gtest/gtest.h>

#include <functional>

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/util/ProcessCheck.h"
#include "support/Values.h"

using kxtest::kNowMs;
using kxtest::kNowSec;
using kxtest::obj;

namespace {

// A company at level 1 everywhere: 3 films and 14 jobs a month, 14 films in store.
struct Company {
  rt::ManualClock device{kNowMs};
  UserProxy user{obj({{"player_id", 1}}), device};

  void scenarist() { user.scenaristList.push_back(std::make_shared<ScenaristVO>()); }
  // The status decides the film's part in the checks: 0 is a script in writing, 2 a film being
  // shot. The end time lies ten minutes ahead, so the work is still running at the test's time.
  void film(int status, int count = 1) {
    for (int i = 0; i < count; ++i) {
      auto f = std::make_shared<FilmVO>();
      f->status = status;
      f->status_time = kNowSec + 600;
      user.filmList.push_back(f);
    }
  }
  // A working actor needs both status 2 and an end time ahead, as an end time already reached
  // would make the actor idle again.
  void actor(bool idle) {
    auto a = std::make_shared<ActorVO>();
    a->status = idle ? 1 : 2;
    a->status_time = idle ? 0 : kNowSec + 600;
    user.actorList.push_back(a);
  }
  void director(bool idle) {
    auto d = std::make_shared<DirectorVO>();
    d->status = idle ? 1 : 2;
    d->status_time = idle ? 0 : kNowSec + 600;
    user.directorList.push_back(d);
  }
  // Only the number of entries matters to the cap, so empty job records will do.
  void processes(int n) {
    for (int i = 0; i < n; ++i) user.triggerList.emplace_back(std::make_shared<WorkVO>());
  }
  // Passes the same instant for both time arguments, so the clocks cannot disagree here.
  std::string shooting() { return ProcessCheck::shooting(user, kNowMs, kNowMs); }
};

TEST(ProcessCheck, TheCapIsFiveProcessesOfAnyKind) {
  Company c;
  c.processes(4);
  EXPECT_FALSE(ProcessCheck::full(c.user));
  c.user.triggerList.emplace_back(std::make_shared<DepartmentVO>());
  EXPECT_TRUE(ProcessCheck::full(c.user)) << "an upgrade counts like any other process";
}

TEST(ProcessCheck, ScriptWritingRefusesInItsOrder) {
  struct Case {
    const char* what;
    std::function<void(Company&)> setUp;
    std::string expected;
  };
  // The order is: no scenarist, then the cap, then a script already in writing. The first case
  // breaks all three and the second the last two.
  const std::vector<Case> cases = {
      {"no scenarist comes before the cap",
       [](Company& c) {
         c.processes(5);
         c.film(0);
       },
       "@ui.main_icon_scenarist_1"},
      {"the cap before a script in writing",
       [](Company& c) {
         c.scenarist();
         c.processes(5);
         c.film(0);
       },
       ProcessCheck::FULL},
      {"a script in writing",
       [](Company& c) {
         c.scenarist();
         c.film(0);
       },
       "@ui.main_icon_scenarist_2"},
      {"a film being shot does not stop writing",
       [](Company& c) {
         c.scenarist();
         c.film(2);
         c.processes(4);
       },
       ""},
  };
  for (const Case& k : cases) {
    Company c;
    k.setUp(c);
    EXPECT_EQ(ProcessCheck::scriptWriting(c.user), k.expected) << k.what;
  }
}

TEST(ProcessCheck, ShootingRefusesInItsOrder) {
  // Everything in place: an idle actor and director, nothing shot this month.
  auto ready = [](Company& c) {
    c.actor(true);
    c.director(true);
  };
  struct Case {
    const char* what;
    std::function<void(Company&)> setUp;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"the store full comes before a film being shot",
       [&](Company& c) {
         ready(c);
         c.film(2);
         // One film being shot plus 13 others make 14, the store's limit at product level 1. Films
         // with any status take up room.
         c.film(3, 13);
       },
       "@ui.main_icon_film_1"},
      {"a film being shot",
       [&](Company& c) {
         ready(c);
         c.film(2);
       },
       "@ui.main_icon_film_2"},
      {"actors but no director; scenarists are not asked for", [](Company& c) { c.actor(true); },
       "@ui.main_icon_film_3"},
      {"a director but no actor", [](Company& c) { c.director(true); }, "@ui.main_icon_film_3"},
      {"only working actors",
       [](Company& c) {
         // Nobody is idle here, so the actors are reported before the directors.
         c.actor(false);
         c.director(false);
       },
       "@ui.main_icon_film_4"},
      {"only working directors",
       [](Company& c) {
         c.actor(false);
         // One idle actor is enough to pass the actor rule, even with another at work, so the
         // check moves on to the directors.
         c.actor(true);
         c.director(false);
       },
       "@ui.main_icon_film_5"},
      {"the month's films made",
       [&](Company& c) {
         ready(c);
         // Three films reach the level 1 limit. The five processes break the cap as well, which
         // shows that the month's limit is asked first.
         c.user.filmCon = 3;
         c.processes(5);
       },
       "@ui.main_icon_film_6"},
      {"the cap comes last",
       [&](Company& c) {
         ready(c);
         c.user.filmCon = 2;
         c.processes(5);
       },
       ProcessCheck::FULL},
      {"a bought extra film lifts the month's limit",
       [&](Company& c) {
         ready(c);
         c.user.filmCon = 3;
         // The limit becomes 3 + 1 = 4, so the three films already made leave room for one more.
         c.user.buyFilmCon = 1;
       },
       ""},
  };
  for (const Case& k : cases) {
    Company c;
    k.setUp(c);
    EXPECT_EQ(c.shooting(), k.expected) << k.what;
  }
}

TEST(ProcessCheck, PartTimeWorkStopsAtTheMonthsLimitOnly) {
  Company c;
  c.processes(5);
  // One below the level 1 limit of 14 jobs still passes, although five processes are running; 14
  // itself refuses.
  c.user.workCon = 13;
  EXPECT_EQ(ProcessCheck::partTimeWork(c.user), "") << "the cap is the job set-up's own check";
  c.user.workCon = 14;
  EXPECT_EQ(ProcessCheck::partTimeWork(c.user), "@ui.main_icon_film_7");
}

TEST(ProcessCheck, APresidentLevelWithoutLimitsRefusesNothingByTheMonth) {
  Company c;
  c.user.playerVO.department1 = 11;
  // The rest of the test depends on this: with no limits to compare against, the monthly rules
  // must be skipped, neither read past the end of the list nor taken as a limit of 0.
  ASSERT_TRUE(c.user.setArr().empty());
  c.actor(true);
  c.director(true);
  c.user.filmCon = 99;
  c.user.workCon = 99;
  EXPECT_EQ(c.shooting(), "");
  EXPECT_EQ(ProcessCheck::partTimeWork(c.user), "");
}

}  // namespace
