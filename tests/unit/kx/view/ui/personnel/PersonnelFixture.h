/*
 * Puts a company in memory for the staff screens, on top of the general screen fixture. The
 * constructor registers a player model and swaps in a small database and a server clock, both of
 * them globals, so the destructor puts those back before the next test. Tests fill the model's
 * staff lists through staff() before they open a screen, which then reads the same shared records.
 */
#pragma once
// A company with a player model at the president's level 1, the director and scenarist rows the
// market's prestige lines read, and a server clock on the test's manual clock.

#include <memory>
#include <string>

#include "kx/proxy/UserProxy.h"
#include "kx/util/DBUtil.h"
#include "support/ScreenFixture.h"
#include "support/Values.h"

namespace kxtest {

class PersonnelTest : public ScreenTest {
 protected:
  static constexpr double kNow = 1'800'000'000;  // server seconds

  PersonnelTest()
      : ScreenTest({.interests = {Notis::UI_SHOW, Notis::UI_HIDE, Notis::UI_SHOW_MSG, "UPDATE_UIPERSONNE_LIST",
                                  "UIEmployeesList.UPDATE_DATA", "ActorIcaonPanel.UPDATE_ACTOR_ICON",
                                  "TopMediatoe.SHOWDATA_MENU"}}) {
    model = std::make_shared<UserProxy>(obj({{"player_id", 42}}));
    model->playerVO.player_id = 42;
    model->playerVO.department1 = 1;
    model->playerVO.department5 = 1;
    facade.registerProxy(model);
    std::map<std::string, rt::Value, std::less<>> t;
    t["director"] = obj({{"2", obj({{"director_id", 2}, {"director_stage", 1}})},
                         {"10", obj({{"director_id", 10}, {"director_stage", 3}})}});
    t["scenarist"] = obj({{"4", obj({{"scenarist_id", 4}, {"scenarist_stage", 4}})},
                          {"5", obj({{"scenarist_id", 5}, {"scenarist_stage", 2}})}});
    AppUtil::db = DBUtil::fromRaw(std::move(t));
    AppUtil::severTime = rt::ServerClock(clock);
    AppUtil::severTime.setSeconds(kNow);
  }
  ~PersonnelTest() override {
    // The database and the server clock are globals that outlive the fixture; left in place, they
    // would leak these rows and this time into the next test.
    AppUtil::db.reset();
    AppUtil::severTime = rt::ServerClock();
  }

  // Adds an empty record to the list and returns it for the test to fill in; list and caller share
  // the object, so later changes show in the model. The serial goes into whichever of the four
  // serial fields T has, chosen at compile time.
  template <class T>
  std::shared_ptr<T> staff(VOList<T>& list, int sn) {
    auto r = std::make_shared<T>();
    list.push_back(r);
    if constexpr (requires { r->actor_sn; }) r->actor_sn = sn;
    if constexpr (requires { r->director_sn; }) r->director_sn = sn;
    if constexpr (requires { r->scenarist_sn; }) r->scenarist_sn = sn;
    if constexpr (requires { r->searcher_sn; }) r->searcher_sn = sn;
    return r;
  }

  std::shared_ptr<UserProxy> model;
};

}  // namespace kxtest
