#pragma once
// A company for the president's screens: the player model with its five department levels, on
// the screen fixture with the shipped packages, the device clock the levels read being the
// fixture's manual clock (device second kNow).

#include <array>
#include <cstdint>
#include <memory>

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/util/ModelClock.h"
#include "support/ScreenFixture.h"
#include "support/Values.h"

namespace kxtest {

class PresidentTest : public ScreenTest {
 protected:
  static constexpr std::int32_t kNow = 1600000000;

  PresidentTest()
      : ScreenTest({.interests = {Notis::UI_SHOW, Notis::UI_HIDE, Notis::UI_SHOW_MSG, Notis::OFFICE_RESET_BD,
                                  "TopMediatoe.SHOWDATA_MENU", "TimerPanel.Update_Nenu", "UIPresidentMain_UPDATA"}}) {
    ModelClock::setDevice(&clock);
    model = std::make_shared<UserProxy>(obj({{"player_id", 42}}));
    facade.registerProxy(model);
    levels({1, 1, 1, 1, 1});
  }
  ~PresidentTest() override { ModelClock::setDevice(nullptr); }

  // Stored levels of departments 1 to 5, no upgrade running.
  void levels(std::array<int, 5> l) {
    PlayerVO& p = model->playerVO;
    p.department1 = l[0];
    p.department2 = l[1];
    p.department3 = l[2];
    p.department4 = l[3];
    p.department5 = l[4];
    p.department1_uptime = p.department2_uptime = p.department3_uptime = p.department4_uptime = p.department5_uptime =
        0;
  }

  std::shared_ptr<UserProxy> model;
};

}  // namespace kxtest
